/*
 * Pins the serving order of the priority queue and the results of the random, enum and geometry
 * helpers with worked values. The shuffle test relies on a fixed seed and on a second generator
 * copied from the shared state.
 */
#include "framework/toolkit/util.h"

#include <gmock/gmock.h>

#include "framework/toolkit/priority_queue.h"

namespace {

using namespace Utils::Util;

TEST(PriorityQueue, ServesTheNewestOfEqualPrioritiesFirst) {
    Utils::PriorityQueue<char> queue;
    for (const auto& [item, priority] : {std::pair{'a', 1.f}, {'b', 1.f}, {'c', 0.5f}, {'d', 1.f}, {'e', 2.f}}) {
        queue.Enqueue(item, priority);
    }
    std::string order;
    while (queue.Count() > 0) order += queue.Dequeue();
    // The lowest number leaves first: c at 0.5, then d, b and a at 1 from newest to oldest, then e
    // at 2.
    EXPECT_EQ(order, "cdbae");
    EXPECT_THROW(queue.Peek(), std::out_of_range);
}

TEST(Util, AShuffleDrawsOncePerPositionAndStaysInItsRange) {
    Random::Seed(7);
    RandomGenerator twin(Random::state());
    std::vector<int> list = GetIntList(10);
    ShuffleListRange(list, 2, 8);
    ShuffleListRange(list, 3, 3);
    // Six draws match positions 2 to 7, since 8 is exclusive; the empty range from 3 to 3 draws
    // nothing.
    for (int i = 0; i < 6; ++i) twin.Range(2, 8);
    EXPECT_EQ(Random::state(), twin.state());
    EXPECT_NE(list, GetIntList(10));
    // Sorting only the shuffled slice restores the whole list, which shows that nothing outside it
    // moved.
    std::sort(list.begin() + 2, list.begin() + 8);
    EXPECT_EQ(list, GetIntList(10));
}

TEST(Util, AWeightOfZeroIsDrawnOnlyWhenThereIsNoOther) {
    for (int i = 0; i < 20; ++i) EXPECT_EQ(WeightedIndex(std::vector{0, 5, 0}), 1);
    EXPECT_EQ(WeightedIndex(std::vector{0, 0}), 0);
    EXPECT_EQ(WeightedIndex({}), 0);
}

TEST(Util, ANameGivesItsOwnMemberWhateverItsPosition) {
    enum class Service { NONE = -1, Works, Health };
    Service service;
    EXPECT_TRUE(TryParseEnum("NONE", service) && service == Service::NONE);
    // A failed parse still writes the value 0, here Works, over the earlier NONE.
    EXPECT_TRUE(!TryParseEnum("health", service) && service == Service::Works);
    EXPECT_THROW(Utils::Util::ParseEnum<Service>(""), std::invalid_argument);
}

TEST(Util, Geometry) {
    // The result is the signed turn from a to b; a half turn comes out as +180 in whichever
    // direction it is given.
    for (const auto& [a, b, turn] :
         {std::array{0.f, 180.f, 180.f}, {0, -180, 180}, {0, 540, 180}, {170, -170, 20}, {-170, 170, -20}}) {
        EXPECT_EQ(AngleDiff(a, b), turn);
    }
    EXPECT_FLOAT_EQ(GetAngle({0, 0}, {0, -1}), 270);
    EXPECT_LT(GetAngle({0, 0}, {1, -1e-9f}), 360);
    EXPECT_THAT(GetPerpendicularLine({1, 1}, {5, 1}), testing::ElementsAre(Vec2{0, 2}, Vec2{0, -2}));
    // The line y = x + 1 meets x = 4 at y = 5, beyond the points given, so the lines count as
    // endless.
    EXPECT_EQ(LineIntersectionPoint({0, 1}, {1, 2}, {4, 0}, {4, 1}), (Vec2{4, 5}));
    EXPECT_THROW(LineIntersectionPoint({0, 0}, {1, 1}, {0, 1}, {1, 2}), std::domain_error);
    EXPECT_EQ(ScaleClamp(2.5f, 0, 10, 100, 0), 75);
    EXPECT_EQ(ScaleClamp(20, 0, 10, 100, 0), 0);
}

}  // namespace

/*
 * Checks weighted choice at three levels: the search in a weight table, a transition model that
 * must be filled, prepared and then used in that order, and a lookup of probabilities by name.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "framework/toolkit/probability_list.h"
#include "framework/toolkit/weighted_random.h"

namespace {

using namespace Ostrand::Math;

TEST(WeightedRandom, NeverLandsOnAStateWithoutWeight) {
    const WeightedRandom random({1, 0, 3, 0});
    // The weights are stored as running sums over the total of 4. State 1 shares its bound with
    // state 0, so 0.25 still gives 0 and 0.26 goes on to 2. A sample above 1 gives the last state
    // that has weight, not the last state.
    EXPECT_THAT(random.stateWeights, testing::ElementsAre(0.25f, 0.25f, 1, 1));
    for (const auto& [sample, index] : {std::pair{0.1f, 0}, {0.25f, 0}, {0.26f, 2}, {1.0f, 2}, {1.01f, 2}}) {
        EXPECT_EQ(WeightedRandom::BinarySearchWeightArrayFromSample(random.stateWeights, sample), index) << sample;
    }
    EXPECT_THROW(WeightedRandom({0, 0}), std::invalid_argument);
}

TEST(ProbabilityTransitionModel, IsFilledThenPreparedThenUsed) {
    ProbabilityTransitionModel model(2);
    model.Set(0, 0, 1);
    model.Set(0, 1, 3);
    model.Set(1, 0, 2);
    EXPECT_THROW(model.Set(1, 1, -1), std::invalid_argument);
    EXPECT_THROW(model.Transition(0), std::logic_error);

    model.Prepare();
    // Preparing divides each weight by its row's total: 3 of 1 + 3 is 0.75. Row 1 has weight for
    // state 0 alone, so its random step is certain.
    EXPECT_EQ(model.Get(0, 1), 0.75f);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(model.Transition(1), 0);
    EXPECT_THROW(model.Set(0, 0, 1), std::logic_error);
    EXPECT_THROW(model.Prepare(), std::logic_error);
}

TEST(ProbabilityList, FindsTheFirstOfAName) {
    const ProbabilityList list({{"Cat", 0.25f}, {"Cat", 0.5f}});
    EXPECT_EQ(list.Get("Cat"), 0.25f);
    EXPECT_TRUE(std::isnan(list.Get("cat")));
}

}  // namespace

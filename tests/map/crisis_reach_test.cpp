#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/headless/headless_platform.h"
#include "support/county_test.h"

// A crisis lasts its months of the running clock. The clock stands still while the crisis card is up, and again from
// the moment the player reaches a department's door, so what a crisis must leave room for is the walk there and the
// player's moment to react.

namespace {

/// What a player needs, once the crisis card is put away and the clock runs again, to find the department on the map
/// and tap it.
constexpr float REACTION = 5;
/// Places along each road at which the player may have stopped.
constexpr int STOPS_PER_ROAD = 8;
constexpr int MONTHS = 12;
constexpr int WALK_LIMIT = 3600;

std::string Place(Vec2 point) { return testing::PrintToString(point.x) + "," + testing::PrintToString(point.y); }

/// The least time that any year's crisis allows: it runs for whole months of the clock, and never past December.
float CrisisAllowance(const Settings& tuning) {
    float least = std::numeric_limits<float>::infinity();
    for (const Settings::Year& year : tuning.years) {
        if (year.crisisStartMonth <= 0) continue;
        const int months = std::min(tuning.crisisDuration, MONTHS - (year.crisisStartMonth - 1));
        least = std::min(least, static_cast<float>(months) * year.duration / MONTHS);
    }
    return least;
}

struct Walk {
    Vec2 from;
    float length = 0;
    int points = 0;

    /// A walker spends one frame on each point reached and may lose most of another on the step onto it.
    float Seconds(float speed) const {
        return length / speed + 2.0f * static_cast<float>(points) * HeadlessPlatform::FRAME;
    }
};

class CrisisReachTest : public CountyTest, public testing::WithParamInterface<std::tuple<const char*, bool>> {
protected:
    CrisisReachTest() {
        Open(std::get<0>(GetParam()));
        if (std::get<1>(GetParam())) BuildEverything();
        map().onEnterBuilding.Add(this, [this](ServiceType service) { entered.push_back(service); });
    }

    /// Every place on the active roads where a walk can end.
    static std::vector<Vec2> Stands() {
        std::vector<Vec2> stands;
        for (const Waypoint* waypoint : map().waypointManager().waypoints()) {
            if (!waypoint->active()) continue;
            const Vec2 at = waypoint->position().xy();
            for (const Waypoint* other : waypoint->activeConnections()) {
                for (int stop = 0; stop < STOPS_PER_ROAD; ++stop) {
                    stands.push_back(Lerp(at, other->position().xy(), static_cast<float>(stop) / STOPS_PER_ROAD));
                }
            }
        }
        return stands;
    }

    /// The walk that a tap on the building sends the player on from there.
    static Walk WalkTo(Building& building, Vec2 from) {
        player().node().SetPosition({from, 0});
        map().ClickBuilding(building);
        Walk walk{from};
        if (!player().path) return walk;
        Vec2 at = from;
        for (const Vec2 point : player().path->positions()) {
            walk.length += Distance(at, point);
            at = point;
        }
        walk.points = player().path->length();
        player().StopFollowingPath();
        return walk;
    }

    /// How long the walk really takes, frame by frame.
    float Walked(Building& building, Vec2 from) {
        player().node().SetPosition({from, 0});
        entered.clear();
        map().ClickBuilding(building);
        int frames = 0;
        for (; entered.empty() && frames < WALK_LIMIT; ++frames) Frames();
        EXPECT_THAT(entered, testing::ElementsAre(building.service()));
        return static_cast<float>(frames) * HeadlessPlatform::FRAME;
    }

    std::vector<ServiceType> entered;
};

INSTANTIATE_TEST_SUITE_P(EditionsAndAreas, CrisisReachTest,
                         testing::Combine(testing::Values("AMB", "QS"), testing::Bool()), [](const auto& info) {
                             return std::string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "AllAreas" : "NoAreas");
                         });

TEST_P(CrisisReachTest, EveryCrisisDepartmentCanBeReachedFromAnywhereBeforeTheCrisisRunsOut) {
    const std::vector<Vec2> stands = Stands();
    ASSERT_FALSE(stands.empty());
    int crises = 0;
    for (const auto& [type, name] : EnumMembers<CrisisType>()) {
        const ContentCrisis* crisis = game().content.GetCrisis(type);
        if (!crisis) continue;
        ++crises;
        SCOPED_TRACE(name);
        Building* building = map().GetServiceBuilding(crisis->service);
        ASSERT_TRUE(building && building->node().activeInHierarchy()) << "no building on the map";

        std::vector<Walk> walks;
        for (const Vec2 from : stands) walks.push_back(WalkTo(*building, from));
        for (const Walk& walk : walks) ASSERT_GT(walk.points, 0) << "no way from " << Place(walk.from);
        for (const auto& [difficulty, level] : EnumMembers<DifficultyType>()) {
            SCOPED_TRACE(level);
            const Settings& tuning = game().settings(difficulty);
            const float allowed = CrisisAllowance(tuning) - REACTION;
            const Walk& worst = *std::max_element(walks.begin(), walks.end(), [&](const Walk& a, const Walk& b) {
                return a.Seconds(tuning.playerSpeed) < b.Seconds(tuning.playerSpeed);
            });
            EXPECT_LE(worst.Seconds(tuning.playerSpeed), allowed) << "from " << Place(worst.from);
            RecordProperty(std::string(name) + "_" + std::string(level),
                           testing::PrintToString(worst.Seconds(tuning.playerSpeed)) + " of " +
                               testing::PrintToString(allowed + REACTION));

            // The one that tapping the building and letting the frames run takes.
            session().difficulty = difficulty;
            EXPECT_LE(Walked(*building, worst.from), allowed) << "walked from " << Place(worst.from);
        }
    }
    EXPECT_GT(crises, 0);
}

}  // namespace

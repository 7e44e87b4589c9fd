// How the month clock lets residents in when the map cannot take them.
#include "map/waypoints/waypoint.h"
#include "map/waypoints/waypoint_manager.h"
#include "playtest/played_game_test.h"

namespace {

using Waypoints::Waypoint;

struct Clock : PlayedGameTest {
    /// Those who came with a request, kept waiting for as long as the test likes.
    static int HeldResidents() {
        int count = 0;
        for (Resident* resident : game().map().node().GetComponentsInChildren<Resident>()) {
            if (!resident->requestId()) continue;
            resident->PauseLeaveTimer(1000);
            ++count;
        }
        return count;
    }
};

TEST_F(Clock, AResidentWhoCannotComeInKeepsHisPlaceOnTheMapForTheRestOfTheYear) {
    Launch();
    PlayUntil(*usher, [] { return CurrentStateName() == "StateMap"; });
    for (const auto& [type, name] : EnumMembers<TutorialType>()) session().GetTutorial(type).completed = true;
    for (const auto& [type, name] : EnumMembers<CrisisType>()) {
        session().GetCrisis(type).state = Session::StateCrisis::State::Active;
    }
    const auto gateways = game().map().waypointManager().GetWaypointsWithFlags({Waypoint::Flags::ResidentGateway});
    ASSERT_FALSE(gateways.empty());
    for (Waypoint* gateway : gateways) gateway->node().SetActive(false);

    // The first residents of the year find every way in closed.
    const Settings::Year& year = game().settings().years[0];
    const std::vector<Curve::Key>& keys = year.spawnCurve.keys;
    ReachMap();
    Await([&] { return session().time > keys[1].time * year.duration; }, year.duration);
    EXPECT_EQ(HeldResidents(), 0);
    for (Waypoint* gateway : gateways) gateway->node().SetActive(true);

    // Nobody leaves, and the later keys would bring enough to fill every place.
    const int places = game().maxResidents();
    int coming = 0;
    float full = 0;
    for (size_t key = 2; key + 1 < keys.size() && coming < places; ++key) {
        coming += RoundToInt(keys[key].value);
        full = keys[key].time * year.duration;
    }
    ASSERT_GE(coming, places);
    Await([&] { return HeldResidents() >= 0 && session().time > full; }, year.duration);
    EXPECT_EQ(HeldResidents(), places - 1);
    EXPECT_EQ(session().year, 0);
}

}  // namespace

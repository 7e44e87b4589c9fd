/*
 * Checks what a tap on the county leads to: a walk to a building, a resident or open ground, an
 * opened badge, or a building picked for inspection. The fixture opens an edition and records the
 * buildings entered and the residents talked to. Both events come at the end of a walk, so tests
 * let it finish before they read the lists. Tests that go through many places bring the player
 * back or clear the residents between rounds, so that one round does not affect the next.
 */
#include <set>

#include "engine/render/collider.h"
#include "engine/ui/canvas.h"
#include "support/county_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CountyWalkTest : public CountyTest {
protected:
    explicit CountyWalkTest(std::string_view edition = "AMB") {
        // Opened before the handlers are added, so that they listen to the map of this edition.
        Open(edition);
        map().onEnterBuilding.Add(this, [this](ServiceType service) { entered.push_back(service); });
        map().onTalkToResident.Add(this, [this](Resident& resident) { talkedTo.push_back(&resident); });
    }

    std::vector<ServiceType> entered;
    std::vector<Resident*> talkedTo;
};

class CountyEditionTest : public CountyWalkTest, public testing::WithParamInterface<const char*> {
protected:
    // The base opens the edition in its constructor, so the parameter has to be passed up.
    // GetParam is static and can be called before its own base class is constructed.
    CountyEditionTest() : CountyWalkTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Editions, CountyEditionTest, testing::Values("AMB", "QS"));

TEST_P(CountyEditionTest, ATapOnAnyBuildingWalksThePlayerToItsDoor) {
    // Inactive buildings are included because some departments take turns on the centre plot.
    const auto buildings = map().node().GetComponentsInChildren<Building>(Search::IncludeInactive);
    ASSERT_EQ(buildings.size(), 10);
    for (Building* building : buildings) {
        // A building that is switched off has to be given its place before it can be tapped.
        if (!building->node().activeSelf()) map().SetService(building->service());
        entered.clear();
        Tap(building->node());
        FinishWalk();
        EXPECT_THAT(entered, ElementsAre(building->service())) << building->node().name;
        EXPECT_LT(Distance(player().position(), building->entrance().node().position().xy()), 0.02f);
    }
}

TEST_P(CountyEditionTest, NoTapOnARoadOrFarOffLeadsANumberAstray) {
    BuildEverything();
    std::vector<Vec2> taps;
    for (const Waypoint* waypoint : map().waypointManager().waypoints()) {
        const Vec2 at = waypoint->node().position().xy();
        taps.push_back(at);
        for (const auto& other : waypoint->connections()) {
            const Vec2 to = other->node().position().xy();
            // Adds the middle of the road and a point far past its end: from (0, 0) to (2, 0) that
            // gives (1, 0) and (8, 0).
            taps.insert(taps.end(), {(at + to) * 0.5f, to + (to - at) * 3.0f});
        }
    }
    const Vec2 screen = Renderer::Get().screenSize();
    // The last pixel of a row or column is the size minus one, hence the step inwards.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{screen.x - 1, 0}, screen - Vec2{1, 1}, Vec2{0, screen.y - 1}}) {
        taps.push_back(game().camMain().ScreenToWorld(corner).xy());
    }
    // Distances this large use up the precision of a float, which could send a path calculation
    // wrong.
    taps.insert(taps.end(), {{1e6f, 1e6f}, {-1e6f, 3}, {0, -1e7f}});

    const Rect county{-30, -30, 60, 60};
    for (const Vec2 tap : taps) {
        SCOPED_TRACE(testing::Message() << tap.x << "," << tap.y);
        // Each tap is judged from the same starting place, not from where the one before led.
        map().MovePlayerToStart();
        Tap(tap);
        // A tap may also be ignored. If it starts a walk, each point of the path has to lie within
        // the county.
        if (player().path) {
            for (const Vec2 point : player().path->positions()) ASSERT_TRUE(county.Contains(point));
        }
        RunFor(0.4f);
        ASSERT_TRUE(county.Contains(player().position()));
    }
}

TEST_F(CountyWalkTest, ATapOnAWidgetNeverReachesTheBuildingBeneathIt) {
    Node& cover = Template::FromXml("<Widget><Canvas/><Image/></Widget>")->Instantiate();
    Tap(Find("Buildings/Works"));
    EXPECT_FALSE(player().path);
    // The same tap without the cover shows that the widget alone held the first one back.
    cover.DestroyImmediate();
    Tap(Find("Buildings/Works"));
    EXPECT_TRUE(player().path);
}

TEST_F(CountyWalkTest, ATapOnTheGroundDropsTheWalkToABuilding) {
    Tap(Find("Buildings/ClerkRecords"));
    // Short enough that the player is still on the way to the building when the ground is tapped.
    RunFor(0.3f);
    const Vec2 corner = Find("At_225_225").position().xy();
    Tap(corner);
    FinishWalk();
    EXPECT_LT(Distance(player().position(), corner), 0.05f);
    EXPECT_THAT(entered, IsEmpty());
}

TEST_F(CountyWalkTest, ABadgeOpensOnTheFirstTapAndLeadsInOnTheSecond) {
    Building& works = *map().GetServiceBuilding(ServiceType::worksAMB);
    Building& health = *map().GetServiceBuilding(ServiceType::healthAMB);

    map().DisableBuildingTooltips();
    Tap(Find("Works/BadgeTapArea"));
    EXPECT_FALSE(works.isTooltipExpanded());

    map().EnableBuildingTooltips();
    Tap(Find("Works/BadgeTapArea"));
    EXPECT_TRUE(works.isTooltipExpanded());
    Tap(Find("Health/BadgeTapArea"));
    EXPECT_FALSE(works.isTooltipExpanded());
    // The first tap on a badge opens it and nothing more, so nobody may be walking yet.
    EXPECT_FALSE(player().path);

    Tap(Find("Health/BadgeTapArea"));
    // The second tap closes the tooltip at once and does not wait for the player to arrive.
    EXPECT_FALSE(health.isTooltipExpanded());
    FinishWalk();
    EXPECT_THAT(entered, ElementsAre(ServiceType::healthAMB));
}

TEST_F(CountyWalkTest, InspectingPicksOneBuildingAndNobodyWalks) {
    std::vector<ServiceType> inspected;
    map().onBuildingInspect.Add(this, [&](Building& building) { inspected.push_back(building.service()); });
    UseInspectMode();

    Tap(Find("Buildings/Works"));
    Tap(Find("Health/BadgeTapArea"));
    Tap(Find("At_225_225"));
    // Closing the tooltips must leave the building picked last highlighted, while the tap on open
    // ground before it picks nothing.
    map().CloseAllTooltips();

    EXPECT_THAT(inspected, ElementsAre(ServiceType::worksAMB, ServiceType::healthAMB));
    EXPECT_FALSE(player().path);
    EXPECT_FALSE(Find("Works/Highlight").activeSelf());
    EXPECT_TRUE(Find("Health/Highlight").activeSelf());
    EXPECT_EQ(Find("Health/Tooltip").GetComponent<WorldCanvas>()->sortingOrder(), 3);
}

TEST_F(CountyWalkTest, OnlyACentreDepartmentCanTakeTheCentrePlot) {
    // This department has a place of its own, so the request must be refused with an error and
    // leave the six buildings in view as they were.
    map().SetService(ServiceType::worksAMB);
    EXPECT_THAT(TakeErrors(), ElementsAre("[Map] The service worksAMB is not set as a center service!"));
    EXPECT_EQ(map().node().GetComponentsInChildren<Building>().size(), 6);
}

TEST_F(CountyWalkTest, AResidentCanBeTappedAndReachedAtEveryWaitPoint) {
    BuildEverything();
    const auto stops = map().waypointManager().GetWaypointsWithFlags({Waypoint::Flags::ResidentStop});
    for (const Waypoint* stop : stops) {
        // One height near the feet and one near the top of the body, so the whole figure is
        // covered.
        for (float height : {0.15f, 0.85f}) {
            SCOPED_TRACE(stop->node().name);
            map().MovePlayerToStart();
            Resident& resident = SpawnAt(stop->node());
            for (const Waypoint* other : stops) {
                for (const Collider* target :
                     Collider::RaycastAll({other->node().position().xy() + Vec2{0, height}, -20}, 50)) {
                    // A ray through the place of another stop may meet this resident only if both
                    // stops are the same. Otherwise a resident waiting here would catch taps meant
                    // for someone there.
                    EXPECT_TRUE(other == stop || !target->node().IsUnder(resident.node()))
                        << "hides " << other->node().name;
                }
            }
            talkedTo.clear();
            Tap(resident.position() + Vec2{0, height});
            FinishWalk();
            EXPECT_THAT(talkedTo, ElementsAre(&resident));
            const float gap = Distance(player().position(), resident.position());
            // The player has to stop beside the resident, neither on top of them nor out of
            // talking distance.
            EXPECT_GT(gap, 0.2f);
            EXPECT_LT(gap, game().settings().resident.followDistance + 0.05f);
            map().RecycleAllResidents();
        }
    }
}

TEST_F(CountyWalkTest, NoWaitingResidentGetsInTheWayOfABuildingOrIsHiddenByASign) {
    const auto targetsAt = [](Vec2 point) { return Collider::RaycastAll({point, -20}, 50); };
    for (const Waypoint* stop : map().waypointManager().GetWaypointsWithFlags({Waypoint::Flags::ResidentStop})) {
        const Resident& resident = SpawnAt(stop->node());
        for (const Building* building : map().node().GetComponentsInChildren<Building>()) {
            // Both places that answer for a building are tried, the building itself and the area
            // of its badge.
            for (const Node* place : {&building->node(), building->node().Find("BadgeTapArea")}) {
                for (const Collider* target : targetsAt(place->position().xy())) {
                    EXPECT_FALSE(target->node().IsUnder(resident.node())) << stop->node().name << " " << place->path();
                }
            }
        }
        TapResident(resident);
        // A sign lying in front would have caught the tap, and then nobody would walk.
        EXPECT_TRUE(player().path) << stop->node().name;
        map().RecycleAllResidents();
    }
}

TEST_F(CountyWalkTest, APanickingResidentTakesATapForNothingWhileOneWhoLeavesLetsItThrough) {
    const Building& works = *map().GetServiceBuilding(ServiceType::worksAMB);
    int clicked = 0;
    map().onClickResident.Add(this, [&] { ++clicked; });
    const struct {
        // Holds the method that changes the resident, so both cases can run through the same
        // steps.
        void (Resident::*change)();
        bool reachesTheBuilding;
    } cases[] = {{&Resident::EnablePanicMode, false}, {&Resident::Reject, true}};
    for (const auto& [change, reachesTheBuilding] : cases) {
        SCOPED_TRACE(reachesTheBuilding ? "leaving" : "panicking");
        map().MovePlayerToStart();
        entered.clear();
        // Standing just in front of the building, covering the place where a tap on it lands.
        Resident& resident = SpawnAt(works.node());
        resident.node().SetPosition(works.node().position() - Vec3(0, 0.4f, 0));
        (resident.*change)();
        Tap(works.node());
        EXPECT_EQ(static_cast<bool>(player().path), reachesTheBuilding);
        // A fixed time instead of FinishWalk, because in the panicking case no walk begins. It is
        // long enough for the player to enter in the other.
        RunFor(8);
        EXPECT_EQ(entered.size(), reachesTheBuilding ? 1u : 0u);
        EXPECT_FALSE(works.isTooltipExpanded());
        EXPECT_EQ(clicked, 0);
        EXPECT_THAT(talkedTo, IsEmpty());
        map().RecycleAllResidents();
    }
}

TEST_F(CountyWalkTest, OnlyTheResidentTappedLastIsTalkedTo) {
    Resident& first = SpawnAt(Find("At_-324_75"));
    Resident& second = SpawnAt(Find("At_225_-15"));
    TapResident(first);
    RunFor(0.3f);
    TapResident(second);
    // The player has turned to the second resident, so news about the first must no longer stop
    // the walk.
    first.onIgnored.Raise(first);
    FinishWalk();
    EXPECT_THAT(talkedTo, ElementsAre(&second));
}

TEST_F(CountyWalkTest, ThePlayerStopsWhenTheResidentIsGone) {
    TapResident(SpawnAt(Find("At_-324_75")));
    RunFor(0.3f);
    ASSERT_TRUE(player().path);
    map().RecycleAllResidents();
    // The walk ends within the recycling itself, before another frame runs. Otherwise the player
    // would go on towards someone who is no longer there.
    EXPECT_FALSE(player().path);
    RunFor(5);
    EXPECT_THAT(talkedTo, IsEmpty());
}

TEST_F(CountyWalkTest, ACrisisCallsOffTheTalk) {
    TapResident(SpawnAt(Find("At_-324_75")));
    ASSERT_TRUE(player().path);
    // Raised by hand and without a crisis in it: the change alone has to call off the talk.
    game().onCrisisChanged.Raise(std::nullopt);
    // Lets what is left of the walk run out, so a talk that was still pending would show up.
    FinishWalk();
    EXPECT_THAT(talkedTo, IsEmpty());
}

TEST_F(CountyWalkTest, AFollowerTrailsThePlayerAndIsRecycledOnceServed) {
    Resident& resident = SpawnAt(Find("At_225_-15"));
    int recycled = 0;
    resident.onRecycled.Add(this, [&] { ++recycled; });
    TapResident(resident);
    FinishWalk();

    resident.FollowPlayer();
    Tap(Find("Buildings/Health"));
    FinishWalk();
    // The follower keeps a distance behind and needs a moment to catch up once the player stands.
    RunFor(2);
    EXPECT_LT(Distance(player().position(), resident.position()), game().settings().resident.followDistance + 0.1f);

    resident.Fulfill(true);
    RunFor(10);
    EXPECT_EQ(recycled, 1);
    // A resident who has been recycled must also have left the map, not just reported it.
    EXPECT_FALSE(resident.node().IsUnder(map().node()));
}

TEST_F(CountyWalkTest, ResidentsArriveAtFreeGatewaysWithHeadsOfTheirOwn) {
    const size_t gateways = map().waypointManager().GetWaypointsWithFlags({Waypoint::Flags::ResidentGateway}).size();
    // Begins with the player's head, so the inserts below also fail if a resident is given that
    // one.
    std::set<std::string> heads{session().headId};
    for (size_t i = 0; i < gateways; ++i) {
        const Resident* resident = map().SpawnResident(GenderType::Female);
        ASSERT_TRUE(resident);
        EXPECT_TRUE(heads.insert(resident->GetParts().front()->id()).second);
    }
    // All gateways are taken now. A man is asked for, so a shortage of female heads cannot be the
    // reason for the refusal.
    EXPECT_FALSE(map().SpawnResident(GenderType::Male));
    // Gives the earlier arrivals time to walk off and free a gateway.
    RunFor(2);
    EXPECT_TRUE(map().SpawnResident(GenderType::Male));
}

TEST_F(CountyWalkTest, APauseHoldsPeopleAndSceneryButNotTooltips) {
    // The walk is started before the pause, so there is a movement to hold.
    Tap(Find("Buildings/ClerkRecords"));
    map().Pause();
    const Vec2 place = player().position();
    const float sails = Find("Sails").localRotation();
    // Opened during the pause, to show that the card still unfolds while the player and the sails
    // stand still.
    map().GetServiceBuilding(ServiceType::worksAMB)->ExpandTooltip();
    RunFor(1);
    EXPECT_EQ(player().position(), place);
    EXPECT_EQ(Find("Sails").localRotation(), sails);
    EXPECT_TRUE(Find("Works/Card").activeInHierarchy());

    map().Resume();
    FinishWalk();
    EXPECT_NE(Find("Sails").localRotation(), sails);
    // The pause must not lose the goal of the walk, so the player still enters the building tapped
    // at the start.
    EXPECT_THAT(entered, ElementsAre(ServiceType::clerkAMB));
}

}  // namespace

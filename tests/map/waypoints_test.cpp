/*
 * Checks route finding on a small hand-made road graph, and the path operations that trim a walk.
 * The fixture builds the nodes from XML and gives their waypoints to a WaypointManager in document
 * order, an order that shows in ids, query results and ties. Tests turn routes into strings of
 * waypoint names, then switch nodes off, move them or add links to see how the answers change. The
 * path tests need no graph and work on plain lists of points.
 */
#include "engine/data/component_registry.h"
#include "map/components.h"
#include "map/waypoints/free_route.h"
#include "support/engine_test.h"

using namespace Waypoints;
using testing::ElementsAre;

namespace {

/// A block with a dead end. The way round by D is longer than the way by B.
///
///     D(0,3) ------ C(4,2) --- E(8,2)
///       |             |
///     A(0,0) ------ B(4,0)         Island(20,20)
class WaypointsTest : public EngineTest {
protected:
    WaypointsTest() {
        // Must come before Build, which needs the registered components to make sense of the
        // Waypoint tags.
        RegisterMapComponents(ComponentRegistry::Get());
        graph = WaypointManager(Build(R"(<Node>
            <Node name="A" position="0,0"><Waypoint connections="D B" flags="ResidentGateway"/></Node>
            <Node name="B" position="4,0"><Waypoint connections="A C" flags="ResidentStop"/></Node>
            <Node name="C" position="4,2"><Waypoint connections="D B E"/></Node>
            <Node name="D" position="0,3"><Waypoint connections="A C" flags="ResidentStop ResidentGateway"/></Node>
            <Node name="E" position="8,2"><Waypoint connections="C"/></Node>
            <Node name="Island" position="20,20"><Waypoint/></Node>
        </Node>)")
                                    .GetComponentsInChildren<Waypoint>());
    }

    Waypoint* At(std::string_view name) const { return graph.GetWaypointByName(name); }

    static std::string Names(const WaypointList& waypoints) {
        std::string names;
        for (const Waypoint* waypoint : waypoints) names += waypoint->node().name;
        return names;
    }

    // Names the waypoints of a route by looking up the one nearest to each point of the path. The
    // `true` lets switched-off waypoints match as well; otherwise a route ending at an inactive B
    // would be given another name there.
    std::string Route(std::string_view from, std::string_view to) const {
        const auto path = graph.FindPath(At(from), At(to));
        if (!path) return "none";
        WaypointList passed;
        for (Vec2 point : path->positions()) passed.push_back(graph.GetNearestWaypoint(point, graph.waypoints(), true));
        return Names(passed);
    }

    WaypointManager graph;
};

TEST_F(WaypointsTest, FindsTheShortestWayOverActiveWaypoints) {
    // By B the way is 4 + 2 + 4 = 10 long, by D about 3 + 4.12 + 4 = 11.12.
    EXPECT_EQ(Route("A", "E"), "ABCE");
    EXPECT_EQ(Route("E", "A"), "ECBA");
    EXPECT_EQ(Route("A", "Island"), "none");
    EXPECT_EQ(Route("A", "Nowhere"), "none");

    At("B")->node().SetActive(false);
    EXPECT_EQ(Route("A", "E"), "ADCE");
    // A switched-off waypoint cannot be left or passed through, but it can still be the goal, as
    // the next line shows.
    EXPECT_EQ(Route("B", "E"), "none");
    EXPECT_EQ(Route("E", "B"), "ECB");
    EXPECT_EQ(Route("B", "B"), "B");
}

TEST_F(WaypointsTest, StaysWalkableWhileTheWholeMapIsHidden) {
    // Turns off only the parent. The waypoints' own switches stay on, and those are what the
    // search goes by.
    At("A")->node().parent()->SetActive(false);
    EXPECT_EQ(Route("A", "E"), "ABCE");
    EXPECT_TRUE(FindPathBetween(graph, {0, 0}, {7, 2}));
}

TEST_F(WaypointsTest, ALinkListedAtOneEndLeadsOnlyTowardsThatEnd) {
    At("Island")->connections().emplace_back(At("E"));
    // Only Island lists the link, so it can be walked from E to Island and not back.
    EXPECT_EQ(Route("E", "Island"), "EIsland");
    EXPECT_EQ(Route("Island", "E"), "none");

    WaypointManager::ConnectWaypoints(*At("Island"), *At("E"));
    EXPECT_EQ(Route("Island", "E"), "IslandE");
    // Connecting adds the missing half and must not list E a second time.
    EXPECT_EQ(At("Island")->connections().size(), 1u);
}

TEST_F(WaypointsTest, QueriesKeepListOrderAndSkipWhatIsSwitchedOff) {
    using Flags = Waypoint::Flags;
    // A and B are both 2 away, and the tie goes to the one listed first.
    EXPECT_EQ(graph.GetNearestWaypoint({2, 0}), At("A"));
    EXPECT_EQ(Names(graph.GetWaypointsWithFlags({Flags::ResidentStop})), "BD");
    // A waypoint must carry all the given flags, not just one of them.
    EXPECT_EQ(Names(graph.GetWaypointsWithFlags({Flags::ResidentStop, Flags::ResidentGateway})), "D");
    // The direct neighbours D and B come first, then those of D (A, C) and of B (A, C). Repeats
    // and the starting point itself are kept.
    EXPECT_EQ(Names(graph.GetConnectedWaypoints(*At("A"), 1)), "DBACAC");
    EXPECT_EQ(At("D")->ToString(), "name:D id:3 connections: 0, 2 flags: ResidentStop, ResidentGateway");

    At("A")->node().SetActive(false);
    EXPECT_EQ(graph.GetNearestWaypoint({1, 0}), At("B"));
    EXPECT_EQ(Names(graph.GetWaypointsWithFlags({Flags::ResidentGateway})), "D");
    // Depth 0 means direct neighbours only, and of B's two A is switched off.
    EXPECT_EQ(Names(graph.GetConnectedWaypoints(*At("B"), 0)), "C");
}

TEST_F(WaypointsTest, AWalkToAFreePointEndsOnTheRoad) {
    const struct {
        Vec2 tap, end;
    } cases[] = {
        {{6.5f, 2.6f}, {6.5f, 2}},                    // Beside a road.
        {{1, -0.5f}, {1, 0}},      {{3, 0}, {3, 0}},  // On it.
        {{4, 2}, {4, 2}},                             // On a waypoint.
        {{11, 2}, {8, 2}},                            // On its line, past the dead end.
    };
    for (const auto& [tap, end] : cases) {
        const auto path = FindPathBetween(graph, {0, 0}, tap);
        ASSERT_TRUE(path);
        EXPECT_LT(Distance(path->positions().back(), end), 1e-4f) << tap.x << "," << tap.y;
    }
}

TEST_F(WaypointsTest, NoTapThrowsOrLeadsOffTheMap) {
    At("D")->node().SetPosition({4, 2});  // A link of no length.
    // Squaring 3e38 overflows a float to infinity, while 1e9 squared still fits. With the whole
    // numbers from -2 to 21 that makes 30 values, so 900 taps for each start.
    std::vector<float> coordinates{-3e38f, -1e9f, 1e9f, 3e38f, INFINITY, NAN};
    for (int i = -2; i <= 21; ++i) coordinates.push_back(static_cast<float>(i));

    for (const Vec2 start : {Vec2{0, 0}, Vec2{6, 2}, Vec2{20, 20}}) {
        for (const float x : coordinates) {
            for (const float y : coordinates) {
                // Finding no path is a valid answer to such a tap; the player then just stays at
                // the start.
                const Path path = FindPathBetween(graph, start, {x, y}).value_or(Path(std::vector{start}));
                for (const Vec2 point : path.positions()) {
                    ASSERT_TRUE((Rect{-0.01f, -0.01f, 20.1f, 20.1f}.Contains(point))) << x << "," << y;
                }
            }
        }
    }
}

TEST(PathTest, CutBackMeasuresAlongThePathAndKeepsTheFirstPoint) {
    const auto cut = [](float distance) {
        // The path is 5 long and ends in a doubled point, a last step of no length that the cut
        // must get past.
        Path path(std::vector<Vec2>{{0, 0}, {4, 0}, {4, 1}, {4, 1}});
        path.CutBack(distance);
        return path.positions();
    };
    EXPECT_THAT(cut(0.5f), ElementsAre(Vec2{0, 0}, Vec2{4, 0}, Vec2{4, 0.5f}));
    // One unit removes the upright stretch, and the other shortens the first from 4 to 3.
    EXPECT_THAT(cut(2), ElementsAre(Vec2{0, 0}, Vec2{3, 0}));
    // More than the whole length leaves the first point, never an empty path.
    EXPECT_THAT(cut(9), ElementsAre(Vec2{0, 0}));
}

TEST(PathTest, DropsOnlyThePointsBehindTheWalker) {
    const auto left = [](Vec2 walker) {
        Path path(std::vector<Vec2>{{0, 0}, {4, 0}, {4, 4}});
        path.DropTurnBacks(walker);
        return path.length();
    };
    EXPECT_EQ(left({-1, 0}), 3);
    EXPECT_EQ(left({0, 0}), 3);
    // From (1, 0) the walker would have to go back to reach (0, 0), so that point goes. A walker
    // before it or right on it keeps all three.
    EXPECT_EQ(left({1, 0}), 2);
}

}  // namespace

/*
 * Snaps both points to the graph, searches between the snapped waypoints and adds one last point
 * on a road. Each snap starts from the nearest active waypoint but then weighs the links around
 * it, because a long road can pass close by while its ends are far off. The start is only snapped,
 * so the path opens at a waypoint, not at `start`.
 */
#include "map/waypoints/free_route.h"

#include <limits>

#include "engine/scene/node.h"
#include "framework/toolkit/util.h"

namespace Waypoints {

namespace {

/// The foot of the perpendicular on the line through a and b. A projection has an answer for every point, also one on
/// the line itself, and for a line of no length.
Vec2 FootOnLine(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = (b - a).normalized();
    return a + along * Dot(point - a, along);
}

Waypoint* NeighbourTowards(const Waypoint& waypoint, Vec2 target) {
    const Vec2 origin = waypoint.position().xy();
    const float wanted = Utils::Util::GetAngle(origin, target);
    Waypoint* best = nullptr;
    float least = 360;
    for (Waypoint* neighbour : waypoint.activeConnections()) {
        const float angle = Utils::Util::GetAngle(origin, neighbour->position().xy());
        const float turn = std::abs(Utils::Util::AngleDiff(angle, wanted));
        if (turn < least) {
            best = neighbour;
            least = turn;
        }
    }
    return best;
}

Vec2 FinalPoint(const Waypoint& end, Vec2 target) {
    const Vec2 here = end.position().xy();
    const Waypoint* neighbour = NeighbourTowards(end, target);
    if (!neighbour) return here;

    const Vec2 there = neighbour->position().xy();
    const Vec2 foot = FootOnLine(target, there, here);
    // With `here` at (0,0) and `there` at (10,0), a foot at (4,0) is within 10 of both and is
    // kept. One at (-2,0) is 12 from `there` and gives `here`; one at (13,0) gives `there`.
    const float length = (neighbour->position() - end.position()).length();
    // Written so that a foot that has overflowed also counts as beyond the end.
    if (!(Distance(there, foot) <= length)) return here;
    return length < Distance(here, foot) ? there : foot;
}

}  // namespace

Waypoint& FindWaypointClosestToPosition(Waypoint& waypoint, Vec2 position) {
    Waypoint* best = &waypoint;
    float least = std::numeric_limits<float>::infinity();
    for (const Waypoint* candidate : WaypointManager::GetConnectedWaypoints(waypoint, 1)) {
        for (Waypoint* end : candidate->connections()) {
            if (!end->node().activeInHierarchy()) continue;
            const Vec2 point = end->position().xy();
            const Vec2 foot = FootOnLine(position, candidate->position().xy(), point);
            // The line is endless, so a distant link that merely points at the position would
            // score 0 without the second term. That term also picks the end: from (3,1), the link
            // (0,0) to (10,0) scores 4.2 for the first and 8.1 for the second.
            const float score = Distance(position, foot) + Distance(position, point);
            if (score < least) {
                best = end;
                least = score;
            }
        }
    }
    return *best;
}

std::optional<Path> FindPathBetween(const WaypointManager& graph, Vec2 start, Vec2 target) {
    Waypoint* nearStart = graph.GetNearestWaypoint(start);
    Waypoint* nearTarget = graph.GetNearestWaypoint(target);
    if (!nearStart || !nearTarget) return std::nullopt;

    Waypoint& end = FindWaypointClosestToPosition(*nearTarget, target);
    std::optional<Path> path = graph.FindPath(&FindWaypointClosestToPosition(*nearStart, start), &end);
    // Repeats the last waypoint's position when the target lies beyond it.
    if (path) path->AddPosition(FinalPoint(end, target));
    return path;
}

}  // namespace Waypoints

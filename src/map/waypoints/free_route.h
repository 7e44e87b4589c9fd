/// Routes between points that need not be on the graph, such as a tap on the grass.
#pragma once

#include "map/waypoints/waypoint_manager.h"

namespace Waypoints {

/// A path that ends where the roads come nearest to the target, or nothing when there is no way there.
std::optional<Path> FindPathBetween(const WaypointManager& graph, Vec2 start, Vec2 target);

/// Of the links around the waypoint, the nearer end of the one that passes closest to the position.
/// A waypoint without links is its own answer.
Waypoint& FindWaypointClosestToPosition(Waypoint& waypoint, Vec2 position);

}  // namespace Waypoints

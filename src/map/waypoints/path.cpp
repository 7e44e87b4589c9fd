/*
 * Edits a walker's list of points in place, by index, by length from the end, or by the direction
 * the walker would have to turn.
 */
#include "map/waypoints/path.h"

#include <stdexcept>

#include "map/waypoints/waypoint.h"

namespace Waypoints {

namespace {

/// The cosine of a turn of about 150 degrees.
constexpr double TURN_BACK = -0.87;

void CheckIndex(int index, int count) {
    if (index < 0 || index >= count) throw std::out_of_range("The path has no point " + std::to_string(index));
}

}  // namespace

Path::Path(const WaypointList& waypoints) {
    _positions.reserve(waypoints.size());
    for (const Waypoint* waypoint : waypoints) _positions.push_back(waypoint->position().xy());
}

void Path::RemovePosition(int index) {
    CheckIndex(index, length());
    _positions.erase(_positions.begin() + index);
}

void Path::AddPosition(Vec2 position, int index) {
    CheckIndex(index, length() + 1);
    _positions.insert(_positions.begin() + index, position);
}

void Path::CutBack(float distance) {
    while (length() > 1) {
        Vec2& last = _positions.back();
        const Vec2 before = _positions[length() - 2];
        const float segment = Distance(last, before);
        // Cutting 7 from points at 0, 4 and 10 on a line drops the 10, leaves 1 to cut, and moves
        // the 4 to 3.
        if (segment >= distance) {
            last = MoveTowards(last, before, distance);
            return;
        }
        distance -= segment;
        _positions.pop_back();
    }
}

void Path::DropTurnBacks(Vec2 walker) {
    // Runs backwards so that a removal shifts no index still to be visited. Each point is judged
    // by the straight line from the walker, not from the point before it.
    for (int i = length() - 2; i >= 0; --i) {
        const Vec2 arriving = (_positions[i] - walker).normalized();
        const Vec2 leaving = (_positions[i + 1] - _positions[i]).normalized();
        if (Dot(arriving, leaving) <= TURN_BACK) RemovePosition(i);
    }
}

}  // namespace Waypoints

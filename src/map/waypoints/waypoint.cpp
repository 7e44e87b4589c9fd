/*
 * Answers what the graph queries ask of a single point: where it stands, which neighbours can be
 * walked to and whether it carries given flags, read afresh from the node and the lists at each
 * call.
 */
#include "map/waypoints/waypoint.h"

#include <fmt/format.h>

#include "engine/data/fields.h"

namespace Waypoints {

bool Waypoint::active() const { return node().activeSelf(); }

Vec3 Waypoint::position() const { return node().position(); }

WaypointList Waypoint::activeConnections() const {
    WaypointList neighbours;
    for (Waypoint* neighbour : _connections) {
        // Empty handles are dropped too, so callers can dereference every result.
        if (neighbour && neighbour->active()) neighbours.push_back(neighbour);
    }
    return neighbours;
}

bool Waypoint::HasFlags(const FlagList& flags) const {
    // An empty list matches every waypoint, which lets a query without flags consider them all.
    return std::all_of(flags.begin(), flags.end(),
                       [this](Flags flag) { return std::find(_flags.begin(), _flags.end(), flag) != _flags.end(); });
}

std::string Waypoint::ToString() const {
    std::vector<int> ids;
    for (const auto& neighbour : _connections) ids.push_back(neighbour->id);
    std::vector<std::string_view> flags;
    for (Flags flag : _flags) flags.push_back(EnumName(flag));
    return fmt::format("name:{} id:{} connections: {} flags: {}", node().name, id, fmt::join(ids, ", "),
                       fmt::join(flags, ", "));
}

void Waypoint::Describe(Fields& fields) {
    fields("flags", _flags);
    fields("connections", _connections);
}

}  // namespace Waypoints

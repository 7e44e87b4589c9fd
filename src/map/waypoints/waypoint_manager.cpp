/*
 * Searches and extends a graph whose links are stored in the waypoints themselves, so a link added
 * or a waypoint switched on counts from the next query. The list held here serves lookups by
 * position, flag, name and id, while FindPath and GetConnectedWaypoints move along the links
 * alone. The searches that can fail return null or an empty result, which callers must check.
 */
#include "map/waypoints/waypoint_manager.h"

#include <unordered_map>

#include "engine/scene/node.h"
#include "framework/toolkit/priority_queue.h"

namespace Waypoints {

namespace {

float Separation(const Waypoint& a, const Waypoint& b) { return (a.position() - b.position()).length(); }

// Leaves an existing link alone, so connecting the same pair twice adds no duplicate.
void Link(Waypoint& from, Waypoint& to) {
    auto& links = from.connections();
    if (std::find(links.begin(), links.end(), &to) == links.end()) links.emplace_back(&to);
}

}  // namespace

WaypointManager::WaypointManager(WaypointList waypoints) : _waypoints(std::move(waypoints)) {
    // `_lastId` starts at -1, so each id equals the waypoint's place in the list, which
    // GetWaypointById relies on.
    for (Waypoint* waypoint : _waypoints) waypoint->id = GenerateId();
}

// A* from the end to the start, so that the predecessors are already in walking order.
std::optional<Path> WaypointManager::FindPath(Waypoint* startWaypoint, Waypoint* endWaypoint) const {
    if (!startWaypoint || !endWaypoint) return std::nullopt;

    struct Visit {
        Waypoint* predecessor = nullptr;
        float cost = 0;
    };
    std::unordered_map<const Waypoint*, Visit> visits{{endWaypoint, {}}};
    Utils::PriorityQueue<Waypoint*> open(_waypoints.size());
    open.Enqueue(endWaypoint, 0);

    while (open.Count() > 0) {
        Waypoint* current = open.Dequeue();
        if (current == startWaypoint) {
            WaypointList route;
            // The end has no predecessor, which stops the walk. When start and end are the same
            // waypoint, the path is that single point.
            for (Waypoint* step = current; step; step = visits[step].predecessor) route.push_back(step);
            return Path(route);
        }
        for (Waypoint* neighbour : current->activeConnections()) {
            const float cost = visits[current].cost + Separation(*neighbour, *current);
            const auto [visit, isNew] = visits.try_emplace(neighbour);
            // A new entry holds cost 0, which no real cost could undercut, so `isNew` has to let
            // it through.
            if (!isNew && cost >= visit->second.cost) continue;
            visit->second = {current, cost};
            // Cost so far plus the straight distance left. Links cost their straight length, so
            // this never overestimates: from an end at (3,4) through (3,0) to a start at (0,0),
            // the middle point ranks at 4 + 3 = 7.
            open.Enqueue(neighbour, cost + Separation(*neighbour, *startWaypoint));
        }
    }
    return std::nullopt;
}

Waypoint* WaypointManager::GetNearestWaypoint(Vec2 position, const WaypointList& waypoints, bool includeInactive,
                                              const FlagList& flags) {
    Waypoint* nearest = nullptr;
    float least = 0;
    for (Waypoint* waypoint : GetWaypointsWithFlags(flags, waypoints, includeInactive)) {
        const float distance = Distance(waypoint->position().xy(), position);
        // The first candidate is taken at any distance, so the initial `least` of 0 is never
        // compared. A tie keeps the earlier one.
        if (nearest && !(distance < least)) continue;
        nearest = waypoint;
        least = distance;
    }
    return nearest;
}

WaypointList WaypointManager::GetWaypointsWithFlags(const FlagList& flags, const WaypointList& waypoints,
                                                    bool includeInactive) {
    WaypointList matches;
    for (Waypoint* waypoint : waypoints) {
        if ((includeInactive || waypoint->active()) && waypoint->HasFlags(flags)) matches.push_back(waypoint);
    }
    return matches;
}

Waypoint* WaypointManager::GetWaypointWithFlags(const FlagList& flags, const WaypointList& waypoints) {
    const WaypointList matches = GetWaypointsWithFlags(flags, waypoints, true);
    return matches.empty() ? nullptr : matches.front();
}

WaypointList WaypointManager::GetConnectedWaypoints(const Waypoint& start, int level, bool includeInactive) {
    const WaypointList neighbours = includeInactive
                                        ? WaypointList(start.connections().begin(), start.connections().end())
                                        : start.activeConnections();
    WaypointList found = neighbours;
    // On a chain A, B, C, level 0 from A gives B; level 1 gives B, then A and C. An inactive
    // neighbour also hides what lies behind it, unless inactive ones are included.
    if (level <= 0) return found;
    for (const Waypoint* neighbour : neighbours) {
        const WaypointList further = GetConnectedWaypoints(*neighbour, level - 1, includeInactive);
        found.insert(found.end(), further.begin(), further.end());
    }
    return found;
}

Waypoint* WaypointManager::GetWaypointByName(std::string_view name) const {
    for (Waypoint* waypoint : _waypoints) {
        if (waypoint->node().name == name) return waypoint;
    }
    return nullptr;
}

// Both directions are needed, because FindPath explores from the end and the walker then follows
// the links the other way.
void WaypointManager::ConnectWaypoints(Waypoint& waypoint1, Waypoint& waypoint2) {
    Link(waypoint1, waypoint2);
    Link(waypoint2, waypoint1);
}

void WaypointManager::ConnectWaypointList(Waypoint& waypoint, const WaypointList& list) {
    for (Waypoint* other : list) ConnectWaypoints(waypoint, *other);
}

}  // namespace Waypoints

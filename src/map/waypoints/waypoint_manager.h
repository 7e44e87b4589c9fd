#pragma once

#include <optional>

#include "map/waypoints/path.h"
#include "map/waypoints/waypoint.h"

namespace Waypoints {

/// The walking graph. It is built once and grows as waypoints are switched on; it must not outlive them.
/// Among equally good answers, every query gives the earliest in the list.
class WaypointManager {
public:
    using FlagList = Waypoint::FlagList;

    /// Numbers the waypoints from 0, in list order.
    explicit WaypointManager(WaypointList waypoints = {});

    /// Active or not, in order of id.
    const WaypointList& waypoints() const { return _waypoints; }

    /// The shortest way over active waypoints; only the end itself may be inactive.
    std::optional<Path> FindPath(Waypoint* startWaypoint, Waypoint* endWaypoint) const;

    Waypoint* GetNearestWaypoint(Vec2 position) const { return GetNearestWaypoint(position, _waypoints, false); }
    static Waypoint* GetNearestWaypoint(Vec2 position, const WaypointList& waypoints, bool includeInactive,
                                        const FlagList& flags = {});

    WaypointList GetWaypointsWithFlags(const FlagList& flags, bool includeInactive = false) const {
        return GetWaypointsWithFlags(flags, _waypoints, includeInactive);
    }
    static WaypointList GetWaypointsWithFlags(const FlagList& flags, const WaypointList& waypoints,
                                              bool includeInactive);

    /// The first match, active or not.
    Waypoint* GetWaypointWithFlags(const FlagList& flags) const { return GetWaypointWithFlags(flags, _waypoints); }
    static Waypoint* GetWaypointWithFlags(const FlagList& flags, const WaypointList& waypoints);

    /// The neighbours, and theirs down to `level` more links. Repeats, and `start` itself, are left in.
    static WaypointList GetConnectedWaypoints(const Waypoint& start, int level, bool includeInactive = false);

    /// Throws std::out_of_range for an unknown id.
    Waypoint& GetWaypointById(int id) const { return *_waypoints.at(id); }
    Waypoint* GetWaypointByName(std::string_view name) const;
    int GenerateId() { return ++_lastId; }

    static void ConnectWaypoints(Waypoint& waypoint1, Waypoint& waypoint2);
    static void ConnectWaypointList(Waypoint& waypoint, const WaypointList& list);

private:
    WaypointList _waypoints;
    int _lastId = -1;
};

}  // namespace Waypoints

#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/util/math.h"

namespace Waypoints {

/// One point of the graph that people walk along. The scene lists every link at both of its ends.
class Waypoint : public Component {
public:
    enum class Flags { ResidentStop, ResidentGateway };
    using FlagList = std::vector<Flags>;

    /// Given by the manager.
    int id = 0;

    /// Only the waypoint's own node counts, so the graph stays walkable while the whole map is hidden.
    bool active() const;
    Vec3 position() const;

    std::vector<Handle<Waypoint>>& connections() { return _connections; }
    const std::vector<Handle<Waypoint>>& connections() const { return _connections; }
    std::vector<Waypoint*> activeConnections() const;

    /// Whether it has all of them.
    bool HasFlags(const FlagList& flags) const;
    std::string ToString() const;

    void Describe(Fields& fields) override;

private:
    FlagList _flags;
    std::vector<Handle<Waypoint>> _connections;
};

using WaypointList = std::vector<Waypoint*>;

}  // namespace Waypoints

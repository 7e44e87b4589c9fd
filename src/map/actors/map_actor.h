#pragma once

#include <optional>

#include "map/actors/actor.h"
#include "map/actors/pauseable.h"
#include "map/waypoints/path.h"

namespace Waypoints {
class WaypointManager;
}

/// A character that walks the map.
class MapActor : public Actor, public IPauseable {
public:
    /// Also when it replaces a walk, which is then not reported as cancelled.
    Event<Actor&> onPathStarted;
    Event<Actor&> onPathComplete;
    Event<Actor&> onPathCanceled;

    /// Nothing while standing. A running path may be edited.
    std::optional<Waypoints::Path> path;
    float pathSpeed = 0;
    /// The point being walked to.
    int pathIndex = 0;
    bool isPaused = false;

    Vec2 position() const;

    void FollowPath(Waypoints::Path newPath, float speed);
    /// With no way there, warns and carries on as before.
    void GotoWaypoint(Waypoints::Waypoint* target, float speed);
    /// The way to the point of the roads that is nearest to the target.
    std::optional<Waypoints::Path> GetPathToPosition(Vec2 targetPosition) const;
    void GotoPosition(Vec2 targetPosition, float speed);
    void StopFollowingPath();

    void EnableHighlight();
    void DisableHighlight();

    void Pause() override { isPaused = true; }
    void Resume() override { isPaused = false; }

    void MountParts(const ActorParts& parts) override;
    void Describe(Fields& fields) override;

protected:
    static const Waypoints::WaypointManager& graph();

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Walk();
    void FaceTowards(Vec2 direction);

    Handle<Animator> _animatorHighlight;
    bool _highlightEnabled = false;
};

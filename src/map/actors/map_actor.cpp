/*
 * Moves a character along a path, one point after another, and keeps its animation, facing and
 * highlight in step. Every walk begins in FollowPath; OnUpdate then advances it until the last
 * point is reached or the walk is cancelled. Listeners are told only after the path and the
 * animation have changed, so they see the new state.
 */
#include "map/actors/map_actor.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/util/log.h"
#include "engine/util/time.h"
#include "framework/audio/sfx_cacher.h"
#include "framework/toolkit/util.h"
#include "game/game.h"
#include "map/map.h"
#include "map/waypoints/free_route.h"

namespace {

constexpr float ARRIVAL_RADIUS = 0.01f;

// The values of the highlight's "On".
constexpr int HIGHLIGHT_OFF = 0;
constexpr int HIGHLIGHT_APPEARS = 1;
constexpr int HIGHLIGHT_STAYS = 2;

}  // namespace

void MapActor::Describe(Fields& fields) {
    Actor::Describe(fields);
    fields.Require("animatorHighlight", _animatorHighlight);
}

const Waypoints::WaypointManager& MapActor::graph() { return Game::instance->map().waypointManager(); }

Vec2 MapActor::position() const { return node().position().xy(); }

void MapActor::OnEnable() {
    Actor::OnEnable();
    if (path) PlayWalk();
    // A highlight that was already on returns as staying, not as appearing again.
    if (_highlightEnabled) _animatorHighlight->SetInteger("On", HIGHLIGHT_STAYS);
}

void MapActor::MountParts(const ActorParts& parts) {
    Actor::MountParts(parts);
    for (ActorPart* part : mountedParts()) part->SetSortingMethod(ActorPart::SortingMethod::ZDepth);
}

void MapActor::OnUpdate() {
    if (path && !isPaused) Walk();
    if (sfxCacher() && !isPaused) sfxCacher()->UpdateDelay(Time::deltaTime());
}

void MapActor::Walk() {
    const Vec2 target = (*path)[pathIndex];
    const Vec2 toTarget = target - position();
    FaceTowards(toTarget);
    // Within the radius the frame is spent on choosing the next point, and the step towards it
    // comes with the next update.
    if (toTarget.length() >= ARRIVAL_RADIUS) {
        node().SetPosition({MoveTowards(position(), target, pathSpeed * Time::deltaTime()), 0});
    } else if (pathIndex < path->length() - 1) {
        ++pathIndex;
    } else {
        // The path is cleared and idling begins before the event, so that a listener can start a
        // new walk without having it undone here.
        path.reset();
        PlayIdle();
        onPathComplete.Raise(*this);
    }
}

void MapActor::FaceTowards(Vec2 direction) {
    const float angle = Utils::Util::GetAngle({}, direction);
    // An angle of exactly 0 keeps the present facing.
    if (angle == 0) return;
    const Facing facing = angle <= 90    ? Facing::BackRight
                          : angle <= 180 ? Facing::BackLeft
                          : angle <= 270 ? Facing::FrontRight
                                         : Facing::FrontLeft;
    SetFacing(facing);
    // True for both right-hand facings, front as well as back.
    _animatorHighlight->SetBool("Backright", facing == Facing::BackRight || facing == Facing::FrontRight);
}

void MapActor::FollowPath(Waypoints::Path newPath, float speed) {
    // An empty path changes nothing, so a walk under way goes on.
    if (newPath.length() == 0) return;
    newPath.DropTurnBacks(position());
    path = std::move(newPath);
    pathSpeed = speed;
    // The index belongs to the path, so a replaced walk starts again at the first point. While
    // paused, the new path waits for Resume.
    pathIndex = 0;
    PlayWalk();
    onPathStarted.Raise(*this);
}

void MapActor::GotoWaypoint(Waypoints::Waypoint* target, float speed) {
    auto route = graph().FindPath(graph().GetNearestWaypoint(position()), target);
    if (!route) return Log::Warning("[Resident] No path found!");
    FollowPath(std::move(*route), speed);
}

std::optional<Waypoints::Path> MapActor::GetPathToPosition(Vec2 targetPosition) const {
    return Waypoints::FindPathBetween(graph(), position(), targetPosition);
}

void MapActor::GotoPosition(Vec2 targetPosition, float speed) {
    // Without a route the present walk goes on, and nothing is logged.
    if (auto route = GetPathToPosition(targetPosition)) FollowPath(std::move(*route), speed);
}

// The event is raised even when there was no path to cancel.
void MapActor::StopFollowingPath() {
    path.reset();
    PlayIdle();
    onPathCanceled.Raise(*this);
}

void MapActor::EnableHighlight() {
    _highlightEnabled = true;
    _animatorHighlight->SetInteger("On", HIGHLIGHT_APPEARS);
}

void MapActor::DisableHighlight() {
    _highlightEnabled = false;
    _animatorHighlight->SetInteger("On", HIGHLIGHT_OFF);
}

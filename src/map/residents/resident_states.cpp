/*
 * Holds the behaviour of a resident's four states. Waiting runs down the patience and, when it is
 * gone, hands over to leaving, which plays a parting animation, raises onLeave, pauses briefly and
 * vanishes; onExitMap closes the life. Following walks a shortened copy of the player's path, and
 * panic wanders from stop to stop until it is ended from outside. The path hooks that a state adds
 * are removed in its Exit, since the states share one resident and its events. A vanish is the
 * exception and outlives its state.
 */
#include "map/residents/resident_states.h"

#include "engine/util/log.h"
#include "engine/util/random.h"
#include "engine/util/time.h"
#include "framework/audio/sfx_cacher.h"
#include "game/game.h"
#include "map/actors/actor_factory.h"
#include "map/actors/player.h"
#include "map/map.h"
#include "map/residents/resident_indicator.h"
#include "map/waypoints/waypoint_manager.h"

using Waypoints::Waypoint;
using Waypoints::WaypointManager;

namespace {

constexpr float CROWD_RADIUS = 0.5f;
/// The share of its patience after which a resident can no longer be tapped.
constexpr double LAST_CHANCE = 0.985;
constexpr float VOICE_DELAY = 0.41f;
constexpr int VOICE_VARIANTS = 3;
constexpr float VANISH_DELAY = 0.5f;
constexpr float AILING_PACE = 0.5f;

const Settings::ResidentSettings& Tuning() { return Game::instance->settings().resident; }
Player& ThePlayer() { return Game::instance->map().player(); }

}  // namespace

Resident::StateWaiting::StateWaiting(Resident& resident) : StateResident(resident) {
    _waitTimer.onComplete.Add(this, &StateWaiting::HandleHoldComplete);
    _leaveTimer.onUpdate.Add(this, &StateWaiting::HandleLeaveProgress);
    _leaveTimer.onComplete.Add(this, &StateWaiting::HandleLeaveComplete);
}

void Resident::StateWaiting::Enter() {
    // Patience that ran out in an earlier wait left this pointing at the leaving state, and Update
    // would return it at once.
    _nextState = nullptr;
    _resident.StopFollowingPath();
    _resident.ShowIndicator(true);
    _resident.SetInteractable(true);
    // A hold outlasts a change of state, as Exit leaves its timer alone, so the patience then has
    // to wait for HandleHoldComplete.
    if (!_waitTimer.active) _leaveTimer.Start();
}

Utils::FSM::State* Resident::StateWaiting::Update() {
    _waitTimer.Update(Time::deltaTime());
    _leaveTimer.Update(Time::deltaTime());
    return _nextState;
}

void Resident::StateWaiting::Exit() {
    _leaveTimer.Stop();
    _resident.onPathComplete.Remove(this, &StateWaiting::HandleArrival);
}

void Resident::StateWaiting::ResetTimers() {
    _waitTimer.Stop();
    _leaveTimer.Reset(Tuning().duration, false);
    _resident._indicator->Unpause();
    _resident._indicator->SetTime(1);
}

void Resident::StateWaiting::Hold(float duration) {
    _waitTimer.Reset(duration, false);
    _waitTimer.Start();
    _resident._indicator->Pause();
    _leaveTimer.Stop();
}

void Resident::StateWaiting::HandleHoldComplete() {
    _resident._indicator->Unpause();
    _leaveTimer.Start();
}

void Resident::StateWaiting::HandleLeaveProgress() {
    // The flag is set directly, because SetInteractable would also switch off the collider and let
    // taps through. With 20 seconds of patience, this covers the last 0.3.
    if (_leaveTimer.percent() >= LAST_CHANCE) _resident._isInteractable = false;
    _resident._indicator->SetTime(1 - _leaveTimer.percent());
}

void Resident::StateWaiting::HandleLeaveComplete() {
    _resident.onIgnored.Raise(_resident);
    _resident._stateLeaving->Prepare(StateLeaving::Reason::Ignored);
    // Raising onIgnored may have made the map send the resident to a new waiting place; entering
    // the leaving state stops that walk. The switch itself happens through Update's return value.
    _nextState = _resident._stateLeaving.get();
}

void Resident::StateWaiting::FindNewPosition() {
    Waypoint* point = FindWaitPoint();
    if (!point) return Log::Warning("[Resident] Unable to find valid wait point");
    _resident.onPathComplete.AddUnique(this, &StateWaiting::HandleArrival);
    _resident.GotoWaypoint(point, Tuning().speed);
}

// A point that someone is still walking to counts as free, so whoever arrives second moves on.
void Resident::StateWaiting::HandleArrival() {
    _resident.onPathComplete.Remove(this, &StateWaiting::HandleArrival);
    if (IsSpotTaken()) {
        FindNewPosition();
    } else {
        _resident.FaceFront();
    }
}

Waypoint* Resident::StateWaiting::FindWaitPoint() const {
    auto candidates = graph().GetWaypointsWithFlags({Waypoint::Flags::ResidentStop});
    // Crowded points are dropped one at a time, so the search moves on to the next nearest and
    // ends with null when none is left.
    while (Waypoint* nearest = WaypointManager::GetNearestWaypoint(_resident.position(), candidates, false)) {
        if (!IsCrowded(nearest->position().xy())) return nearest;
        std::erase(candidates, nearest);
    }
    return nullptr;
}

bool Resident::StateWaiting::IsCrowded(Vec2 position) const {
    return Game::instance->AreThereNearbyResidents({position, 0}, CROWD_RADIUS, &_resident);
}

// Only by someone standing still: two who walked side by side would otherwise drive each other on for ever.
bool Resident::StateWaiting::IsSpotTaken() const {
    const auto residents = Game::instance->map().node().GetComponentsInChildren<Resident>();
    return std::any_of(residents.begin(), residents.end(), [this](const Resident* other) {
        return other != &_resident && !other->path && Distance(other->position(), _resident.position()) < CROWD_RADIUS;
    });
}

void Resident::StateFollowing::Enter() {
    _resident.SetInteractable(true);
    _resident.ShowIndicator(false);
    _resident.EnableHighlight();
    ThePlayer().onPathStarted.Add(this, &StateFollowing::HandlePlayerPathStarted);
}

Utils::FSM::State* Resident::StateFollowing::Update() {
    const Player& player = ThePlayer();
    if (_resident.path || !player.path) return nullptr;

    const float gap = Tuning().followDistance;
    const Vec2 toPlayer = player.position() - _resident.position();
    const Vec2 heading = (*player.path)[player.pathIndex] - player.position();
    // The player must be moving away and be beyond the follow distance. With the resident at (0,
    // 0), the player at (2, 0) and a distance of 1, a next point of (5, 0) gives 2 * 3 = 6 and
    // starts the walk; a next point of (0, 0) gives -4, so the resident stays put.
    if (Dot(toPlayer, heading) <= 0 || toPlayer.length() <= gap) return nullptr;

    // The cut is made on a copy, since shortening the player's own path would change where the
    // player stops.
    Waypoints::Path route = player.path->Clone();
    if (route.length() > 1) {
        route.CutBack(gap);
    } else {
        // From (0, 0) towards a point at (5, 0) with a distance of 1, the route becomes the single
        // point (4, 0).
        route = Waypoints::Path(std::vector{route[0] - (route[0] - _resident.position()).normalized() * gap});
    }
    _resident.FollowPath(std::move(route), player.pathSpeed);
    return nullptr;
}

void Resident::StateFollowing::Exit() {
    ThePlayer().onPathStarted.Remove(this, &StateFollowing::HandlePlayerPathStarted);
    _resident.DisableHighlight();
}

void Resident::StateLeaving::Prepare(Reason reason) {
    _reason = reason;
    // Makes the next Enter play the parting animation instead of walking straight to an exit.
    _isLeaving = false;
}

void Resident::StateLeaving::Enter() {
    _resident.ShowIndicator(false);
    _resident.SetInteractable(false);
    // Set only when the animation had ended before a panic broke in. The resident then walks to a
    // gateway and vanishes on arrival.
    if (_isLeaving) {
        _resident.onPathComplete.Add(this, &StateLeaving::HandleExitReached);
        return _resident.GotoExit();
    }
    _resident.StopFollowingPath();
    const Action onEnd = Bind(this, &StateLeaving::HandleAnimationEnd);
    if (_reason == Reason::Ignored || _reason == Reason::Rejected) return _resident.PlayRejected(onEnd);
    QueueVoice();
    _resident.PlayFulfilled(onEnd);
}

// A vanish that has begun stays hooked: it ends whatever the state, and the map has to hear of it.
void Resident::StateLeaving::Exit() { _resident.onPathComplete.Remove(this, &StateLeaving::HandleExitReached); }

void Resident::StateLeaving::QueueVoice() {
    const std::string line =
        fmt::format("{}_resident_fulfilled_{}_0{}", _resident.hasFemaleVoice() ? "female" : "male",
                    _reason == Reason::FulfilledGood ? "good" : "bad", Random::Range(1, VOICE_VARIANTS + 1));
    if (SFXCacher* voice = _resident.sfxCacher()) voice->Play(line, VOICE_DELAY);
}

void Resident::StateLeaving::HandleAnimationEnd() {
    _isLeaving = true;
    // Stored before the event is raised, so that a listener which resets the resident clears it
    // and ResumeVanish then does nothing.
    _isVanishDue = true;
    _resident.onLeave.Raise(_resident);
    ResumeVanish();
}

void Resident::StateLeaving::ResumeVanish() {
    // While the map is hidden the vanish stays due, and OnEnable calls this again, which starts
    // the full delay anew.
    if (!_isVanishDue || !_resident.node().activeInHierarchy()) return;
    _vanishDelay.Replace(&_resident, After(VANISH_DELAY, Bind(this, &StateLeaving::Vanish)));
}

void Resident::StateLeaving::CancelVanish() {
    _isVanishDue = false;
    _vanishDelay.Stop();
    _resident.onVanishComplete.Remove(this, &StateLeaving::HandleVanished);
}

void Resident::StateLeaving::HandleExitReached() {
    _resident.onPathComplete.Remove(this, &StateLeaving::HandleExitReached);
    Vanish();
}

void Resident::StateLeaving::Vanish() {
    _isVanishDue = false;
    _resident.onVanishComplete.AddUnique(this, &StateLeaving::HandleVanished);
    _resident.Vanish();
}

void Resident::StateLeaving::HandleVanished() {
    // The hooks go before the event is raised, since a listener may start the resident's next
    // life.
    CancelVanish();
    _resident.onExitMap.Raise(_resident);
}

Resident::StatePanic::PanicState Resident::StatePanic::ChooseMode() {
    if (!Game::GameVersion().allowCustomResidentPanicStates) return PanicState::Normal;
    const std::optional<CrisisType> crisis = Game::instance->session.crisis;
    if (crisis == CrisisType::FoodContamination) return PanicState::Zombie;
    return crisis == CrisisType::FreezingTemp ? PanicState::Cold : PanicState::Normal;
}

void Resident::StatePanic::Enter() {
    _panicState = ChooseMode();
    // It still catches taps, and the map ignores them, so none reaches a building behind the crowd.
    _resident._isInteractable = false;
    _resident.ShowIndicator(false);
    _resident.StopFollowingPath();
    // The first walk starts before the hooks are set, and its animation is played once at the end
    // of this method. Later walks play it again through onPathStarted.
    Wander();
    _resident.onPathComplete.Add(this, &StatePanic::Wander);
    _resident.onPathStarted.Add(this, &StatePanic::PlayAnimation);
    if (_panicState == PanicState::Zombie) {
        for (ActorPart* part : _resident.mountedParts()) part->SetSkinColor(Game::instance->zombieTint());
    }
    PlayAnimation();
}

void Resident::StatePanic::Exit() {
    _resident.onPathComplete.Remove(this, &StatePanic::Wander);
    _resident.onPathStarted.Remove(this, &StatePanic::PlayAnimation);
    // The hooks are gone by now, so ending this walk cannot set off another.
    _resident.StopFollowingPath();

    const ActorParts parts = _resident.mountedParts();
    if (_panicState != PanicState::Zombie || parts.empty()) return;
    // Enter overwrote the skin colours, so they go back to white before TintSkin colours them
    // again.
    for (ActorPart* part : parts) part->SetSkinColor(Color::White());
    ActorFactory::TintSkin(parts);
}

void Resident::StatePanic::Wander() {
    // With a resident speed of 2, a zombie or freezing resident wanders at 1.
    const float pace = _panicState == PanicState::Normal ? 1 : AILING_PACE;
    _resident.GotoRandomWaypoint(Waypoint::Flags::ResidentStop, Tuning().speed * pace);
}

void Resident::StatePanic::PlayAnimation() {
    switch (_panicState) {
        case PanicState::Normal: return _resident.PlayCrisis();
        case PanicState::Zombie: return _resident.PlayZombie();
        case PanicState::Cold: return _resident.PlayShiver();
    }
}

/*
 * Gives a resident its public actions by switching between four states that it owns: waiting,
 * following, leaving and panicking. SwitchTo ignores a switch to the current state, and the states
 * steer the indicator, the click collider and the walking through the resident's private helpers.
 * For each new life, Reset has to come before SetRequest, because it clears the request. While the
 * resident is paused the state machine is not updated, so the patience stands still too.
 */
#include "map/residents/resident.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "game/game.h"
#include "map/residents/resident_indicator.h"
#include "map/residents/resident_states.h"
#include "map/waypoints/waypoint_manager.h"

Resident::Resident()
    : _stateFollowing(std::make_unique<StateFollowing>(*this)),
      _stateLeaving(std::make_unique<StateLeaving>(*this)),
      _statePanic(std::make_unique<StatePanic>(*this)),
      _stateWaiting(std::make_unique<StateWaiting>(*this)) {}

// Defined here, where the state classes are complete, because the unique pointers need that to
// delete them.
Resident::~Resident() = default;

void Resident::Describe(Fields& fields) {
    MapActor::Describe(fields);
    fields.Require("indicator", _indicator);
    fields.Require("clickCollider", _clickCollider);
}

void Resident::OnCreate() {
    SetIdle(Idle::Resident);
    onPathCanceled.Add(this, &Resident::FaceFront);
}

void Resident::OnEnable() {
    MapActor::OnEnable();
    if (IsIn(*_statePanic)) _statePanic->PlayAnimation();
    _stateLeaving->ResumeVanish();
}

void Resident::OnUpdate() {
    MapActor::OnUpdate();
    if (!isPaused) _stateMachine.Update();
}

void Resident::Resume() {
    MapActor::Resume();
    if (IsIn(*_statePanic)) _statePanic->PlayAnimation();
}

void Resident::Reset() {
    // The map stops every animator when it pauses, and this resident may have been recycled before it resumed.
    for (Animator* each : node().GetComponentsInChildren<Animator>(Search::IncludeInactive)) each->SetSpeed(1);
    isPaused = false;
    _requestId.reset();
    _requestCost = 0;
    _stateBeforePanic = nullptr;
    _stateLeaving->CancelVanish();
    // Any hold has to be stopped before the waiting state is entered, since its Enter starts the
    // patience timer only when no hold is active. SetState is called directly because SwitchTo
    // would pass over a resident that is already waiting.
    _stateWaiting->ResetTimers();
    _stateMachine.SetState(_stateWaiting.get());
    DisableHighlight();
}

void Resident::SetRequest(std::optional<std::string> id, int cost) {
    _requestId = std::move(id);
    _requestCost = cost;
    if (_requestId) {
        Game& game = *Game::instance;
        _indicator->SetImpact(game.content.GetRequest(*_requestId)->impact);
        _indicator->SetCost(game.GetRequestCostPoints(game.session.year, cost));
    }
    // Reset enters the waiting state without a request, which leaves the bubble hidden, so it is
    // brought up here.
    ShowIndicator(IsIn(*_stateWaiting));
}

bool Resident::hasFemaleVoice() const { return GetParts().at(0)->id().find("Female") != std::string::npos; }

void Resident::StartWaiting() { SwitchTo(*_stateWaiting); }

void Resident::FindNewWaitingPosition() {
    StartWaiting();
    _stateWaiting->FindNewPosition();
}

void Resident::PauseLeaveTimer(float duration) { _stateWaiting->Hold(duration); }

void Resident::FollowPlayer() { SwitchTo(*_stateFollowing); }

void Resident::Reject() {
    if (IsIn(*_stateLeaving)) return;
    // The leaving state's Enter picks the animation by this reason, so it is set before the
    // switch. The check above keeps the first outcome: a resident leaving fulfilled cannot be
    // rejected as well.
    _stateLeaving->Prepare(StateLeaving::Reason::Rejected);
    SwitchTo(*_stateLeaving);
}

void Resident::Fulfill(bool isGood) {
    if (IsIn(*_stateLeaving)) return;
    _stateLeaving->Prepare(isGood ? StateLeaving::Reason::FulfilledGood : StateLeaving::Reason::FulfilledBad);
    SwitchTo(*_stateLeaving);
}

void Resident::EnablePanicMode() {
    if (IsIn(*_statePanic)) return;
    _stateBeforePanic = _stateMachine.state();
    SwitchTo(*_statePanic);
}

void Resident::DisablePanicMode() {
    if (!IsIn(*_statePanic)) return;
    // Only leaving is taken up again, and without a new Prepare, so a parting animation that had
    // already ended is not played twice. Waiting and following both lead to a search for a new
    // place.
    if (std::exchange(_stateBeforePanic, nullptr) == _stateLeaving.get()) {
        SwitchTo(*_stateLeaving);
    } else {
        FindNewWaitingPosition();
    }
}

void Resident::GotoExit() {
    GotoRandomWaypoint(Waypoints::Waypoint::Flags::ResidentGateway, Game::instance->settings().resident.speed);
}

void Resident::GotoRandomWaypoint(Waypoints::Waypoint::Flags flag, float speed) {
    const Waypoints::WaypointList candidates = graph().GetWaypointsWithFlags({flag});
    if (candidates.empty()) return Log::Warning("[Resident] There is no {} to walk to", EnumName(flag));
    GotoWaypoint(candidates[Random::Index(candidates)], speed);
}

bool Resident::IsIn(const StateResident& state) const { return _stateMachine.state() == &state; }

void Resident::SwitchTo(StateResident& state) {
    if (!IsIn(state)) _stateMachine.SetState(&state);
}

void Resident::ShowIndicator(bool show) { _indicator->node().SetActive(show && _requestId); }

// One that is leaving lets taps through to whatever stands behind it.
void Resident::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    _clickCollider->SetActive(interactable);
}

void Resident::FaceFront() {
    if (facing() != Facing::BackRight && facing() != Facing::BackLeft) return;
    SetFacing(Random::Value() < 0.5f ? Facing::FrontRight : Facing::FrontLeft);
}

#pragma once

#include <memory>
#include <optional>

#include "framework/toolkit/fsm.h"
#include "map/actors/map_actor.h"
#include "map/waypoints/waypoint.h"

class ResidentIndicator;

/// Someone who brings a request: waits for the player, follows them to a department, panics in a crisis, and leaves.
class Resident : public MapActor {
public:
    /// Its patience ran out.
    Event<Resident&> onIgnored;
    /// Its parting animation is over, and it is about to vanish.
    Event<Resident&> onLeave;
    /// It has vanished.
    Event<Resident&> onExitMap;
    /// Raised by whoever has put it back in the pool.
    Event<Resident&> onRecycled;

    Resident();
    ~Resident() override;

    /// Nothing for one of a crisis crowd.
    const std::optional<std::string>& requestId() const { return _requestId; }
    int requestCost() const { return _requestCost; }
    void SetRequest(std::optional<std::string> id, int cost);

    /// Whether it can be talked to, which a resident without a request never can.
    bool isInteractable() const { return _isInteractable && _requestId; }
    /// Whether its voice is a woman's, which the id of its head decides.
    bool hasFemaleVoice() const;

    /// Starts a new life: waiting, with all its patience and no request yet.
    void Reset();

    void StartWaiting();
    void FindNewWaitingPosition();
    /// Stops its patience from running out for that many seconds of waiting.
    void PauseLeaveTimer(float duration);
    void FollowPlayer();
    void Reject();
    void Fulfill(bool isGood);
    void EnablePanicMode();
    /// A resident that was following goes back to waiting.
    void DisablePanicMode();
    void GotoExit();

    void Resume() override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    class StateResident;
    class StateWaiting;
    class StateFollowing;
    class StateLeaving;
    class StatePanic;

    bool IsIn(const StateResident& state) const;
    void SwitchTo(StateResident& state);
    void GotoRandomWaypoint(Waypoints::Waypoint::Flags flag, float speed);
    void ShowIndicator(bool show);
    void SetInteractable(bool interactable);
    void FaceFront();

    Handle<ResidentIndicator> _indicator;
    Handle<Node> _clickCollider;
    std::optional<std::string> _requestId;
    int _requestCost = 0;
    bool _isInteractable = false;

    Utils::FSM _stateMachine;
    std::unique_ptr<StateFollowing> _stateFollowing;
    std::unique_ptr<StateLeaving> _stateLeaving;
    std::unique_ptr<StatePanic> _statePanic;
    std::unique_ptr<StateWaiting> _stateWaiting;
    Utils::FSM::State* _stateBeforePanic = nullptr;
};

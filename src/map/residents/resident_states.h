/// The four states of a resident. Each is made once and serves every life of its resident.
#pragma once

#include "framework/toolkit/timer.h"
#include "map/residents/resident.h"

class Resident::StateResident : public Utils::FSM::State {
public:
    explicit StateResident(Resident& resident) : _resident(resident) {}

protected:
    Resident& _resident;
};

/// Stands at a wait point, or walks to one, while its patience runs out.
class Resident::StateWaiting : public StateResident {
public:
    explicit StateWaiting(Resident& resident);

    void Enter() override;
    State* Update() override;
    void Exit() override;

    void ResetTimers();
    void Hold(float duration);
    void FindNewPosition();

private:
    Waypoints::Waypoint* FindWaitPoint() const;
    bool IsCrowded(Vec2 position) const;
    bool IsSpotTaken() const;
    void HandleArrival();
    void HandleHoldComplete();
    void HandleLeaveProgress();
    void HandleLeaveComplete();

    Utils::Timer _waitTimer;
    Utils::Timer _leaveTimer;
    State* _nextState = nullptr;
};

/// Trails the player.
class Resident::StateFollowing : public StateResident {
public:
    using StateResident::StateResident;

    void Enter() override;
    State* Update() override;
    void Exit() override;

private:
    void HandlePlayerPathStarted() { _resident.StopFollowingPath(); }
};

/// Cheers or sulks, and vanishes.
class Resident::StateLeaving : public StateResident {
public:
    enum class Reason { Ignored, Rejected, FulfilledGood, FulfilledBad };

    using StateResident::StateResident;

    void Enter() override;
    void Exit() override;

    /// Makes the next entry play the animation for this reason.
    void Prepare(Reason reason);
    /// Picks up a vanish whose delay was cut short by switching the resident off.
    void ResumeVanish();
    /// Forgets a vanish that the last life did not finish.
    void CancelVanish();

private:
    void QueueVoice();
    void HandleAnimationEnd();
    void HandleExitReached();
    void Vanish();
    void HandleVanished();

    Reason _reason = Reason::Ignored;
    bool _isLeaving = false;  // The animation has played.
    bool _isVanishDue = false;
    RoutineHandle _vanishDelay;
};

/// Runs from one wait point to another for as long as a crisis lasts.
class Resident::StatePanic : public StateResident {
public:
    enum class PanicState { Normal, Zombie, Cold };

    using StateResident::StateResident;

    void Enter() override;
    void Exit() override;

    void PlayAnimation();

private:
    static PanicState ChooseMode();
    void Wander();

    PanicState _panicState = PanicState::Normal;
};

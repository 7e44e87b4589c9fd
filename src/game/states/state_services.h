#pragma once

#include "game/states/state_game.h"

/// A visit to a department: the camera flies in, the player hands over a request or a crisis or just looks around,
/// and the camera flies out again.
class Game::StateServices : public StateGame {
public:
    /// What a crisis wins when it is resolved, and loses otherwise.
    static constexpr int CRISIS_APPROVAL = 5;

    using StateGame::StateGame;

    /// At most one of the resident and the crisis is given. Returns this state, for the caller to go to.
    StateServices& Prepare(ServiceType service, Resident* resident, const ContentCrisis* crisis);
    void Enter() override;
    Utils::FSM::State* Update() override;
    void Exit() override;

    ServiceType service() const { return _service; }

private:
    enum class Result { NoAction, Success, Failure };

    Routine Visit_CR();
    Routine FlyTo(Vec2 position, float zoom);
    void PutCameraBack();
    void ShowDepartment();
    void Unsubscribe();
    void HandleRequestFulfilled(const ContentRequest& request, int cost);
    void HandleRequestMismatched();
    void HandleCrisisResolved();
    void HandleCrisisMismatched();
    void HandleZoomOutComplete();

    Handle<Resident> _resident;
    const ContentCrisis* _crisis = nullptr;
    ServiceType _service = ServiceType::NONE;
    Result _result = Result::NoAction;
    RoutineHandle _visit;
    bool _isZooming = false;
};

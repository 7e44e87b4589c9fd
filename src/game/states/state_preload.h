#pragma once

#include "game/states/state_game.h"

/// From an empty scene to the title: sounds, the choice of edition, its content, the web service and the login.
class Game::StatePreload : public StateGame {
public:
    using StateGame::StateGame;

    void Enter() override;
    Utils::FSM::State* Update() override;
    void Exit() override;

    /// Callbacks for a start-up that goes through a partner site's page, or logs out on the service, before it
    /// connects; each ends in the connect. This game's own start-up does neither, so nothing here passes them.
    void Plexa_Init_Success();
    void Plexa_Init_Failure();
    void Plexa_Login_Success_Failure();
    void Logout_Success_Failure();

private:
    void HandleLoadingViewLoaded();
    void PromptVersionSelectMobile();
    Routine HandleGameVersionSelected(std::string versionCode, std::string webConfigFileName);
    void LoadConfig_Failure();
    /// Connects to the web service, and goes on whether it answers or not.
    void Connect();
    void HandleConnectedAndVersionContentLoaded();
    void HandleLoginClosed();
    void ContinueAsUser_Confirm();
    void ContinueAsUser_Cancel();
    void GoToTitle();

    /// The loading of the chosen edition.
    RoutineHandle _loading;
};

#pragma once

#include "game/states/state_game.h"

/// From an empty scene to the title: sounds, the choice of edition, its content, the web service and the login.
class Game::StatePreload : public StateGame {
public:
    using StateGame::StateGame;

    void Enter() override;
    void Exit() override;

private:
    void HandleLoadingViewLoaded();
    void PromptVersionSelectMobile();
    Routine HandleGameVersionSelected(std::string versionCode, std::string webConfigFileName);
    void LoadConfig_Failure();
    void Connect();
    void HandleConnectedAndVersionContentLoaded();
    void HandleLoginClosed();
    void ContinueAsUser_Confirm();
    void ContinueAsUser_Cancel();
    void GoToTitle();
};

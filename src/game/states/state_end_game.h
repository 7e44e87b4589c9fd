#pragma once

#include "game/states/state_game.h"

/// The score and the election. A finished game is reported to the web service, and its save is cleared.
class Game::StateEndGame : public StateGame {
public:
    using StateGame::StateGame;

    void Enter() override;
    /// Leaves for the title.
    void HandleReplay();

private:
    void LogCompletionAnalytics() const;
    void CompleteGame(bool isReconnected);
    void CompleteGame_Failure();

    SoundInterface _resultSFX;
};

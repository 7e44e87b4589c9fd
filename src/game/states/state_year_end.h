#pragma once

#include "game/states/state_game.h"

/// The newsletter and the financial review, and then the next year or the end of the game.
class Game::StateYearEnd : public StateGame {
public:
    using StateGame::StateGame;

    void Enter() override;
    void Exit() override;

private:
    bool isLastYear() const;
    void HandleYearEndHidden();
    void HandleAddYearlyRevenue();
    void HandleFinanceHidden();
    void StartNextYear();
    void SendStatistics() const;
};

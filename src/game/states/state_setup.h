#pragma once

#include "game/states/state_game.h"

/// The creation of a county: each choice made in the wizard goes into the session and onto the map.
class Game::StateSetup : public StateGame {
public:
    using StateGame::StateGame;

    void Enter() override;
    void Exit() override;

    /// Makes the figure on the map, and the pronouns in the texts, those of the session's official.
    void PresentPlayer();

private:
    void HandleCreationViewLoaded();
    void HandleCharacterSelected(const std::string& headId, const std::string& torsoId, const std::string& legId);
    void HandleServiceSelected(ServiceType service);
    void HandleCreationComplete();
};

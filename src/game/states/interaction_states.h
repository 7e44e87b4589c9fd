#pragma once

#include "game/states/state_game.h"

// The short states that show one view, with the clock stopped, and lead back to the map. Each Prepare returns its
// state, for the caller to go to.

/// A resident's request: accept it, reject it, or ask them to wait.
class Game::StateRequest : public StateGame {
public:
    using StateGame::StateGame;

    StateRequest& Prepare(Resident& resident, BaseRequestView& view);
    void Enter() override;
    void Exit() override;

    Resident* resident() const { return _resident; }

private:
    void HandleAcceptRequest();
    void HandleRejectRequest();
    void HandleWait();
    /// The resident does not follow after this answer.
    void Dismiss();

    Handle<Resident> _resident;
    Handle<BaseRequestView> _requestView;
};

/// The crisis card at full size, until the player puts it away.
class Game::StateCrisis : public StateGame {
public:
    using StateGame::StateGame;

    void Enter() override;
    void Exit() override;
};

/// The newspaper's report on how a crisis ended.
class Game::StateNewspaper : public StateGame {
public:
    using StateGame::StateGame;

    StateNewspaper& Prepare(const ContentCrisis& crisis, CrisisResolutionType resolution,
                            std::optional<ServiceType> service);
    void Enter() override;
    void Exit() override;

private:
    const ContentCrisis* _crisis = nullptr;
    CrisisResolutionType _resolution = CrisisResolutionType::Resolved;
    std::optional<ServiceType> _service;
};

/// The choice of what to build on an empty plot.
class Game::StateConstruction : public StateGame {
public:
    using StateGame::StateGame;

    StateConstruction& Prepare(int expansion);
    void Enter() override;
    void Exit() override;

    int expansion() const { return _expansion; }
    /// What the edition offers on that plot.
    std::vector<const ContentConstruction*> Offers(int expansion) const;

private:
    void HandleAccept(const ContentConstruction& construction);
    void HandleCancel();

    int _expansion = 0;
};

#pragma once

#include "game/states/interaction_states.h"
#include "game/states/state_end_game.h"
#include "game/states/state_map.h"
#include "game/states/state_preload.h"
#include "game/states/state_services.h"
#include "game/states/state_setup.h"
#include "game/states/state_title.h"
#include "game/states/state_year_end.h"

/// Owns the game's states and steps their machine. It sits beside Game, and hosts the states' routines.
class Game::Flow : public Component, public IGameFlow {
public:
    struct States {
        States(Game& game, Flow& flow);

        StatePreload preload;
        StateTitle title;
        StateSetup setup;
        StateMap map;
        StateServices services;
        StateYearEnd yearEnd;
        StateEndGame endGame;
        StateRequest request;
        StateCrisis crisis;
        StateNewspaper newspaper;
        StateConstruction construction;
    };

    /// Null in a scene without a game.
    static Flow* Find() { return Game::instance ? Game::instance->GetComponent<Flow>() : nullptr; }

    States& states() { return *_states; }
    /// Null until the first frame has ended.
    StateGame* state() const { return static_cast<StateGame*>(_stateMachine.state()); }
    bool isExitingToTitle() const { return _isExitingToTitle; }

    /// The twelve views of a running game.
    Routine LoadViews();
    /// Those of them that are loaded: after a load that failed, not all may be.
    void UnloadViews();
    /// Takes everything of the game that is being left off the map and the screen, of those views that are loaded.
    void ClearGame();

    IStateMap& stateMap() override { return _states->map; }
    void ExitToTitle() override;
    void StoreSession() override;
    void EndYear() override { _states->map.EndYear(); }
    void EndGame() override { _stateMachine.SetState(&_states->endGame); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine ReturnToTitleState_CR();
    /// Tells the player that the save was refused, if that is news.
    void HandleSaveFailed(bool isNews);
    void HandleViewUnloaded(BaseView& view);

    std::optional<States> _states;
    Utils::FSM _stateMachine;
    bool _isExitingToTitle = false;
};

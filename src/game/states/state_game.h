#pragma once

#include "framework/toolkit/fsm.h"
#include "framework/views/view_manager.h"
#include "game/game.h"

/// The base of the game's eleven states. A handler never switches states itself: it records the next one, and the
/// machine makes the switch at its next step.
class Game::StateGame : public Utils::FSM::State {
public:
    /// `name` is what the log and the tools call the state.
    StateGame(Game& game, Flow& flow, const char* name) : _game(game), _flow(flow), _name(name) {}

    const char* name() const { return _name; }

    /// An override calls this first.
    void Enter() override;
    State* Update() override { return _nextState; }

protected:
    template <class T>
    static T& View() {
        return ViewManager::View<T>();
    }

    template <class T>
    static bool IsShown() {
        return ViewManager::IsShown<T>();
    }

    Session& session() const { return _game.session; }
    Session::StateYear& thisYear() const { return session().GetYear(session().year); }
    Map& map() const { return _game.map(); }

    /// Enters a one-time cost in the year's books, and pays it.
    void Spend(int cost, const char* messageKey) const;
    /// Empties the map for a screen that shows only its picture.
    void FreezeMap() const;
    static void HideRequestViews();
    static void PlayRejectedVoice(const Resident& resident);

    Game& _game;
    Flow& _flow;
    StateGame* _nextState = nullptr;

private:
    const char* _name;
};

/*
 * Looks the game up afresh on each call, so nothing is kept between calls.
 */
#include "app/game_probe.h"

#include "game/states/flow.h"

std::string CurrentStateName() {
    const Game::Flow* flow = Game::Flow::Find();
    return flow && flow->state() ? flow->state()->name() : "";
}

std::string CurrentSessionDocument() { return Game::HasGameVersion() ? Game::instance->session.Save() : ""; }

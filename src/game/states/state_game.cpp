/*
 * Helpers shared by the states: entry and its log line, one-time costs, and a still map behind
 * full-screen views. Spend books a cost in the current year and takes the same sum from the funds.
 */
#include "game/states/state_game.h"

#include "engine/util/log.h"
#include "engine/util/random.h"
#include "framework/audio/sound_manager.h"
#include "game_views/request/request_view.h"
#include "map/actors/player.h"
#include "map/map.h"
#include "map/residents/resident.h"
#include "map/static_map_renderer.h"

void Game::StateGame::Enter() {
    Log::Info("[Game] Entered {}", _name);
    // Update returns this pointer, so one left from the last visit would end the state at its
    // first step.
    _nextState = nullptr;
}

void Game::StateGame::Spend(int cost, const char* messageKey) const {
    thisYear().onetimeExpenses = SaturatingAdd(thisYear().onetimeExpenses, cost);
    _game.ChangeFunds(-cost, LocalizedMessage(messageKey));
}

void Game::StateGame::FreezeMap() const {
    map().HideExpansionPurchase();
    map().DisableBasicMode();
    _game.staticMapRenderer().UpdateTexture(true);
    map().EnableBasicMode();
    // The map picture is already taken, so residents can go.
    map().RecycleAllResidents();
    map().MovePlayerToStart();
    map().player().StopFollowingPath();
}

void Game::StateGame::HideRequestViews() {
    View<Request1View>().Hide();
    View<Request2View>().Hide();
}

void Game::StateGame::PlayRejectedVoice(const Resident& resident) {
    const char* sound = resident.hasFemaleVoice() ? "female_resident_rejected_0" : "male_resident_rejected_0";
    SoundManager::PlaySFX(sound + std::to_string(Random::Range(1, 4)));
}

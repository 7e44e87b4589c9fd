/*
 * Scores a finished game, reports it online and waits for the player to replay. Enter clears the
 * screen, freezes the map, stores the total in the session and only then logs and uploads it,
 * since both read it back from there. CompleteGame and CompleteGame_Failure form a loop: a failed
 * upload shows the disconnection view, whose retry calls CompleteGame again. HandleReplay drops
 * the game and leads to the title.
 */
#include "game/states/state_end_game.h"

#include "framework/analytics/analytics.h"
#include "framework/audio/sound_manager.h"
#include "game/election.h"
#include "game/states/flow.h"
#include "game_views/end_game/game_end_view.h"
#include "game_views/front/loading_view.h"
#include "game_views/hud/hud_view.h"
#include "map/map.h"
#include "online/game_stack/disconnection_view.h"
#include "online/game_stack/plexa_connector.h"
#include "online/game_stack/save_manager.h"
#include "online/game_stack/varnel_connector.h"

namespace {

// Gives a share of fullPoints by how near achieved comes to enough, and no more than all of them.
// With enough at 20 and fullPoints at 50, 10 achieved gives 25, and 30 achieved still gives 50. A
// zero in enough leaves 0 of 0 without a ratio.
int Points(int achieved, int enough, int fullPoints) {
    return RoundToInt(Clamp01(static_cast<float>(achieved) / static_cast<float>(enough)) *
                      static_cast<float>(fullPoints));
}

}  // namespace

void Game::StateEndGame::Enter() {
    StateGame::Enter();
    HideRequestViews();
    HUDView& hud = View<HUDView>();
    hud.DisableTaxButton();
    hud.Show(false);
    hud.EnableFader();
    map().RecycleAllResidents();
    map().MovePlayerToStart();
    FreezeMap();

    const int requestPoints = Points(session().CountCompletedRequests(), _game._pointRequestMax, _game._pointRequest);
    const int populationPoints = Points(session().population, _game._pointPopulationMax, _game._pointPopulation);
    const int approvalPoints = Points(session().approval, 100, _game._pointApproval);
    session().impactPoints = requestPoints + populationPoints + approvalPoints;
    LogCompletionAnalytics();
    VarnelConnector::instance->CancelHeartbeat();
    CompleteGame(false);

    View<GameEndView>().onReplay.Add(this, &StateEndGame::HandleReplay);
    View<GameEndView>().Show(approvalPoints, requestPoints, populationPoints);
    _game.PlayMusic(MusicType::None);
    _resultSFX = SoundManager::PlaySFXLoop(IsReelected(session().approval) ? "win" : "lose");
}

void Game::StateEndGame::LogCompletionAnalytics() const {
    const std::pair<std::string, int> results[] = {
        {"Game_Complete_Completed_Requests", session().CountCompletedRequests()},
        {"Game_Complete_Approval", session().approval},
        {"Game_Complete_Impact_Points", session().impactPoints}};
    for (const auto& [name, value] : results) Analytics::Instance->LogEvent(EventName("_" + name), name, value);
}

// The save is cleared only once the report has succeeded, or at once when there is no Varnel login
// to report with. isReconnected is true on a retry, and then a success logs the results a second
// time.
void Game::StateEndGame::CompleteGame(bool isReconnected) {
    const Action onFailure = Bind(this, &StateEndGame::CompleteGame_Failure);
    if (!VarnelConnector::instance->isLoggedIn()) {
        SaveManager::instance->ClearGame({}, PlexaConnector::instance->isLoggedIn() ? onFailure : Action());
        return;
    }
    const auto onSuccess = [this, isReconnected] {
        if (isReconnected) LogCompletionAnalytics();
        SaveManager::instance->ClearGame({}, {});
    };
    VarnelConnector::instance->CompleteGame(static_cast<float>(session().impactPoints), Guard(this, onSuccess),
                                            onFailure);
}

void Game::StateEndGame::CompleteGame_Failure() {
    if (!VarnelConnector::instance->isLoggedIn() && !PlexaConnector::instance->isLoggedIn()) {
        SaveManager::instance->ClearGame({}, {});
        return;
    }
    // Once the player has left, a retry would report whichever game came next. The save stays, to be finished again.
    if (_flow.state() != this) return;
    View<DisconnectionView>().Show(true, Guard(this, [this] { CompleteGame(true); }), {},
                                   "Core/Disconnected/Button/Continue", "Core/Disconnected/Button/Retry",
                                   "Core/Disconnected/Upload/Message", false, false);
}

void Game::StateEndGame::HandleReplay() {
    // A next state already set means the player is on the way out, so a second press must not
    // unload everything again.
    if (_nextState) return;
    _nextState = &_flow.states().title;
    std::exchange(_resultSFX, {}).FadeOutStop(0.5f);
    View<LoadingView>().Show();
    View<GameEndView>().Hide();
    _flow.states().map.Abandon();
    _flow.ClearGame();
    _flow.UnloadViews();
}

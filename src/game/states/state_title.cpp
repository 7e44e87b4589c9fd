/*
 * Shows the title and leads from it into a new or a saved game. Both ways let the title animate
 * out, wait for the save manager, ask it for the game, load the game's views and then choose the
 * setup or the map state. The long steps share the handle _step, so that a new one replaces the
 * last and Update can spot a failure and bring back a working title. When the service can't be
 * reached, ShowConnectionLost offers to try the same step again.
 */
#include "game/states/state_title.h"

#include "engine/scene/world.h"
#include "engine/util/log.h"
#include "engine/util/time.h"
#include "framework/audio/sound_manager.h"
#include "game/states/flow.h"
#include "game_views/front/credits_view.h"
#include "game_views/front/generic_message_view.h"
#include "game_views/front/loading_view.h"
#include "game_views/hud/hud_view.h"
#include "game_views/overlay/overlay_view.h"
#include "game_views/title/title_view.h"
#include "map/map.h"
#include "map/static_map_renderer.h"
#include "online/game_stack/disconnection_view.h"
#include "online/game_stack/save_manager.h"
#include "online/game_stack/varnel_connector.h"

void Game::StateTitle::Enter() {
    StateGame::Enter();
    // Starts the clock before the views load, so that the loading time counts towards the second
    // that FinishLoadingSecond fills up.
    BeginLoading();
    ViewManager::instance->LoadViews({{ViewTypes<TitleView, CreditsView>(), CANVAS_DYNAMIC}},
                                     Guard(this, [this] { _step.Replace(&_flow, HandleTitleViewsLoaded_CR()); }));
    map().Hide();
}

Utils::FSM::State* Game::StateTitle::Update() {
    if (_step.failed()) RecoverFromFailedStep();
    return _nextState;
}

// Clearing _step also clears its failure, so Update calls this once for each failure and not on
// every pass.
void Game::StateTitle::RecoverFromFailedStep() {
    // The error has been logged where it happened. A state that the step chose before it failed is not ready for
    // play: the player is shown a title whose buttons work instead.
    _step = {};
    _nextState = nullptr;
    // LoadGameViews unloads the title view before it loads the game's views, so whether the view
    // is still there tells how far the step had got.
    if (ViewManager::instance->GetView<TitleView>()) {
        ListenToTitleViews();
        ReturnToTitleScreen();
        // The splash, if it was playing, is cut short, and what follows it comes now.
        return HandleSplashComplete();
    }
    // The game was loading: what of it had come up is taken down, and the title loads anew.
    _flow.ClearGame();
    _flow.UnloadViews();
    // Choosing this same state makes the state machine enter it again, and Enter loads the title
    // views from the start.
    _nextState = this;
}

void Game::StateTitle::BeginLoading() {
    _timeLoadStart = Time::time();
    View<LoadingView>().Show();
}

// Keeps the loading view up for at least a second after BeginLoading, so that it doesn't just
// flash by. After 0.3 seconds of loading it waits another 0.7; after 1.4 the rest is negative and
// it doesn't wait.
Routine Game::StateTitle::FinishLoadingSecond() const {
    const double rest = 1 - (Time::time() - _timeLoadStart);
    if (rest > 0) co_await Seconds(static_cast<float>(rest));
}

// On a retry the title may already be gone, and then there is nothing to animate and the step is
// started directly.
void Game::StateTitle::AnimateOut(void (StateTitle::*step)()) {
    const Action load = Guard(this, [this, step] { _step.Replace(&_flow, AskSaveManager(step)); });
    IsShown<TitleView>() ? View<TitleView>().AnimateOut(load) : load();
}

Routine Game::StateTitle::AskSaveManager(void (StateTitle::*step)()) {
    // Restarts the clock, so the second is counted anew for each request and not from when the
    // title was entered.
    BeginLoading();
    // While the game that was just left is still being uploaded, a request would be dropped without an answer.
    while (SaveManager::instance->isBusy()) co_await NextFrame();
    (this->*step)();
}

// The retry runs the whole handler it was given, and sets the flag first, so that another failure
// shows a different message. Logging out goes back to the title instead.
void Game::StateTitle::ShowConnectionLost(void (StateTitle::*retry)()) {
    const auto tryAgain = [this, retry] {
        _hasTriedReconnection = true;
        (this->*retry)();
    };
    const auto logOut = [this] {
        VarnelConnector::instance->Logout();
        ReturnToTitleScreen();
    };
    View<LoadingView>().Hide();
    View<DisconnectionView>().Show(
        false, Guard(this, tryAgain), Guard(this, logOut), "Core/Login/Button/Logout", "Core/Disconnected/Button/Retry",
        _hasTriedReconnection ? "Core/Disconnected/Failure" : "Core/Disconnected/Generic/Message", true, true);
}

void Game::StateTitle::ReturnToTitleScreen() {
    View<LoadingView>().Hide();
    View<TitleView>().Show(true);
}

Routine Game::StateTitle::HandleTitleViewsLoaded_CR() {
    // The title views are loaded by now, but the loading view stays until its second is over.
    co_await FinishLoadingSecond();
    View<LoadingView>().Hide();
    View<OverlayView>().Hide();

    // Comes before Show, so that the splash can't finish unheard. The overlay hidden above is
    // shown again by HandleSplashComplete.
    ListenToTitleViews();
    TitleView& title = View<TitleView>();
    title.Show();

    if (VarnelConnector::instance->isLoggedIn()) {
        // The guard is the title view and not this state, since OfferContinue works on that view
        // and the answer may come after it has been unloaded. A failed check does nothing, so
        // resuming isn't offered.
        VarnelConnector::instance->CheckForSaves(Guard(&title, [this] { OfferContinue(); }), {});
    } else {
        OfferContinue();
    }
}

void Game::StateTitle::ListenToTitleViews() {
    // These subscriptions end with the two views.
    TitleView& title = View<TitleView>();
    // RecoverFromFailedStep may call this a second time on the same views, so each handler is
    // added only once.
    View<CreditsView>().onHide.AddUnique(this, &StateTitle::ReturnToTitleScreen);
    title.onSplashComplete.AddUnique(this, &StateTitle::HandleSplashComplete);
    title.onNewGame.AddUnique(this, &StateTitle::HandleNewGame);
    title.onContinue.AddUnique(this, &StateTitle::HandleContinue);
    title.onCredits.AddUnique(this, &StateTitle::HandleCredits);
    title.onChangeVersion.AddUnique(this, &StateTitle::HandleChangeVersion);
}

void Game::StateTitle::HandleSplashComplete() {
    View<OverlayView>().Show();
    View<OverlayView>().HideHelpButton();
    _game.PlayMusic(MusicType::Menu);
}

void Game::StateTitle::OfferContinue() {
    if (SaveManager::instance->HasAnySave()) View<TitleView>().EnableResume();
}

void Game::StateTitle::HandleCredits() {
    View<TitleView>().Hide();
    View<CreditsView>().Show();
}

void Game::StateTitle::HandleChangeVersion() { _step.Replace(&_flow, HandleChangeVersion_CR()); }

Routine Game::StateTitle::HandleChangeVersion_CR() {
    SoundManager::FadeOutStopSoundsByChannel(SoundChannel::BG, 0.2f);
    View<LoadingView>().Show();
    // The two waits let the loading view be drawn before the scene load takes over. The way out is
    // that load, so no next state is set.
    co_await EndOfFrame();
    co_await EndOfFrame();
    World::Get().LoadScene("Game");
}

void Game::StateTitle::ResumeGame_AnimateOut() {
    // Kept aside before the load replaces the session's settings. ResumeGame_Success_CR merges
    // them back in, so changes made on the title aren't lost.
    _titleScreenSettings = session().SavedSettings;
    SaveManager::instance->LoadGame(Bind(this, &StateTitle::ResumeGame_Success),
                                    Bind(this, &StateTitle::ResumeGame_Failure));
}

void Game::StateTitle::ResumeGame_Success() { _step.Replace(&_flow, ResumeGame_Success_CR()); }

Routine Game::StateTitle::ResumeGame_Success_CR() {
    // Done before the event is raised, so that its listeners find the merged settings.
    session().SavedSettings.MergeWithTitleScreenSettings(_titleScreenSettings);
    _game.onSaveGameLoaded.Raise();
    co_await LoadGameViews(false);
}

void Game::StateTitle::ResumeGame_Failure() {
    Log::Info("[Game] Resume Game Failure");
    const SaveManager::Failure failure = SaveManager::instance->lastFailure();
    // Only a service failure is worth a retry. The others get a message with a single button back
    // to the title.
    if (failure == SaveManager::Failure::Service) return ShowConnectionLost(&StateTitle::HandleContinue);
    // A save can go between the title's offer and the tap, when another window of the game clears it.
    const bool isGone = failure == SaveManager::Failure::NoSave;
    View<GenericMessageView>().Show(isGone ? "Core/Save/Gone/Title" : "Core/Save/Unreadable/Title",
                                    isGone ? "Core/Save/Gone/Message" : "Core/Save/Unreadable/Message",
                                    LocalizationKey::Empty, "GenericMessageView/Button/BackToTitle", {},
                                    Bind(this, &StateTitle::ReturnToTitleScreen), false);
}

void Game::StateTitle::HandleNewGame() {
    // Without a save there is nothing to lose, so the warning is skipped.
    if (!SaveManager::instance->HasAnySave()) return NewGame_Confirm();
    View<GenericMessageView>().Show("GenericMessageView/Title/NewGame", "GenericMessageView/Content/NewGame",
                                    "Core/Login/Button/Cancel", "Core/Titlescreen/Button/NewGame",
                                    Bind(&View<TitleView>(), &TitleView::EnableButtons),
                                    Bind(this, &StateTitle::NewGame_Confirm), false);
}

void Game::StateTitle::NewGame_Confirm() {
    // Makes the action for each button. The choice is kept in _difficulty until the views are
    // loaded, so a retry after a lost connection doesn't ask for it again.
    const auto choose = [this](DifficultyType difficulty) {
        return Guard(this, [this, difficulty] {
            _difficulty = difficulty;
            NewGame_Request();
        });
    };
    View<GenericMessageView>().Show("GenericMessageView/Title/Difficulty", "GenericMessageView/Content/Difficulty",
                                    "GenericMessageView/Button/Normal", "GenericMessageView/Button/Fast",
                                    choose(DifficultyType::Normal), choose(DifficultyType::Hard), true);
}

void Game::StateTitle::NewGame_Request_AnimateOut() {
    // The save manager must accept the new game before its views are loaded. A refusal ends in
    // NewGame_Failure with the title still loaded.
    SaveManager::instance->NewGame(Guard(this, [this] { _step.Replace(&_flow, LoadGameViews(true)); }),
                                   Bind(this, &StateTitle::NewGame_Failure));
}

void Game::StateTitle::NewGame_Failure() {
    Log::Info("[Game] Failed to start New Game");
    ShowConnectionLost(&StateTitle::NewGame_Request);
}

// Used by both ways into a game. The title's views go only after the loading second is over and
// before the game's own are loaded.
Routine Game::StateTitle::LoadGameViews(bool startNewGame) {
    if (VarnelConnector::instance->isLoggedIn()) VarnelConnector::instance->StartHeartbeat();
    co_await FinishLoadingSecond();
    ViewManager::instance->UnloadViews(ViewTypes<TitleView, CreditsView>());
    co_await _flow.LoadViews();
    HandleGameViewsLoaded(startNewGame);
}

void Game::StateTitle::HandleGameViewsLoaded(bool startNewGame) {
    if (startNewGame) {
        // The loading view stays up, since the wizard is still to load.
        _game.StartNewGame(_difficulty);
        // Only chosen here: Update returns it later, when the rest of this method has run as well.
        _nextState = &_flow.states().setup;
    } else {
        View<LoadingView>().Hide();
        _game.StartCountingPlaytime();
        // The session already holds these values from the save; passing them through the setter
        // applies them as the wizard would.
        _game.SetCountyName(session().countyName, session().countyType);
        _nextState = &_flow.states().map.Reset();
        _game.PlayMusic(MusicType::Game);
        // Must follow the loading of the save, since the figure and the pronouns are taken from
        // the session.
        _flow.states().setup.PresentPlayer();
        map().Show();
        _game.staticMapRenderer().UpdateTexture(false);
        View<HUDView>().Show(true);
    }
    // Raised for both kinds of start. For a new game the wizard's own view is not loaded yet at
    // this point.
    _game.onAllGameViewsLoaded.Raise();
}

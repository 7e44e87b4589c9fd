/*
 * Takes the game from its first views to the title through a chain of callbacks: loading views,
 * sounds, choice of edition, content and lasting views, web configuration, connection, then login
 * or a prompt to continue. Each step starts the next one when it is done. The chain ends in
 * GoToTitle, which sets _nextState for Update to return, and a failed configuration or connection
 * leads there too. Only the loading of the edition runs as a routine, held in _loading so that
 * Update can notice its failure.
 */
#include "game/states/state_preload.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/text/rich_text.h"
#include "engine/ui/label.h"
#include "engine/util/log.h"
#include "engine/util/time.h"
#include "framework/audio/sound_manager.h"
#include "framework/toolkit/format.h"
#include "game/states/flow.h"
#include "game_views/front/game_version_select_view.h"
#include "game_views/front/generic_message_view.h"
#include "game_views/front/loading_view.h"
#include "game_views/help/glossary_view.h"
#include "game_views/help/help_view.h"
#include "game_views/overlay/overlay_view.h"
#include "map/actors/actor_factory.h"
#include "map/static_map_renderer.h"
#include "online/game_stack/disconnection_view.h"
#include "online/game_stack/login_view.h"
#include "online/game_stack/plexa_connector.h"
#include "online/game_stack/varnel_connector.h"

void Game::StatePreload::Enter() {
    StateGame::Enter();
    Time::SetTargetFrameRate(30);
    Log::Info("[Game] {} | {} | {}", Application::PRODUCT_NAME, Application::version(), Application::IDENTIFIER);
    const auto views =
        ViewTypes<LoadingView, GameVersionSelectView, LoginView, GenericMessageView, DisconnectionView>();
    // The views exist only once the callback runs, so HandleLoadingViewLoaded is the first step
    // that may use them.
    ViewManager::instance->LoadViews({{views, CANVAS_LOADING}}, Bind(this, &StatePreload::HandleLoadingViewLoaded));
}

Utils::FSM::State* Game::StatePreload::Update() {
    // A load that failed, with its error logged, has chosen no way on. The title is one, as it is without the web
    // service's file.
    if (!_nextState && _loading.failed()) GoToTitle();
    return _nextState;
}

void Game::StatePreload::Exit() {
    _game.camMain().node().SetActive(true);
    // The colour depends on the edition, so it is read on the way out, after
    // HandleGameVersionSelected has set the version.
    _game.camMain().SetBackgroundColor(GameVersion().mapCameraClearColor);
}

void Game::StatePreload::HandleLoadingViewLoaded() {
    View<LoadingView>().Show();
    // Set ahead of the preload, so that it is in force when the sounds are looked up.
    SoundManager::configuration.directory = "Sounds/";
    SoundManager::PreLoadAsync(PRELOAD_SOUNDS, Bind(this, &StatePreload::PromptVersionSelectMobile));
}

void Game::StatePreload::PromptVersionSelectMobile() {
    View<LoadingView>().Hide();
    GameVersionSelectView& choice = View<GameVersionSelectView>();
    choice.Show();
    // Both choices run the same routine and differ only in version code and configuration file.
    // Keeping the routine in _loading is what lets Update see it fail.
    choice.onAmbrelSelect.Add(
        this, [this] { _loading.Replace(&_flow, HandleGameVersionSelected(VersionConfig::AMBREL, "WebConfig.json")); });
    choice.onQuessaSelect.Add(this, [this] {
        _loading.Replace(&_flow, HandleGameVersionSelected(VersionConfig::QUESSA, "WebConfigQS.json"));
    });
}

// The strings are taken by value because the routine goes on after its caller has returned:
// references to the temporaries made from the literals would dangle after the first wait.
Routine Game::StatePreload::HandleGameVersionSelected(std::string versionCode, std::string webConfigFileName) {
    _game.SetGameVersion(versionCode);
    View<GameVersionSelectView>().Hide();
    View<LoadingView>().Show();
    // The content load and the factory set-up below are plain calls that are not awaited, so the
    // loading view needs this time to get on screen first.
    co_await Seconds(0.2f);

    _game.content.Load();
    _game.actorFactory().Initialize();
    _game.staticMapRenderer().node().SetActive(true);
    _game.camMain().SetCullingMask({"Default", "Resident"});
    const ViewManager::LoadGroup persistent{ViewTypes<OverlayView, HelpView, GlossaryView>(), CANVAS_PERSISTENT};
    // Awaited before going on, since the title state uses OverlayView as soon as its own views are
    // up.
    co_await ViewManager::instance->LoadViews_CR(std::vector(1, persistent));

    // The routine ends here, and one of the two callbacks carries the start-up on.
    VarnelConnector::instance->LoadConfig(webConfigFileName, Bind(this, &StatePreload::Connect),
                                          Bind(this, &StatePreload::LoadConfig_Failure));
}

void Game::StatePreload::LoadConfig_Failure() {
    // Only the web service needs the file, and the game plays without that.
    Log::Error("[Game] Failed to load config!");
    GoToTitle();
}

void Game::StatePreload::Plexa_Init_Success() {
    PlexaConnector& bridge = *PlexaConnector::instance;
    // One action serves both outcomes, since the start-up goes on to Connect whether or not the
    // login worked.
    const Action onAnswer = Bind(this, &StatePreload::Plexa_Login_Success_Failure);
    // The bridge refuses a login while another of its requests is under way, and then answers nothing.
    if (!bridge.isEnabled() || !bridge.Login(onAnswer, onAnswer)) Connect();
}

void Game::StatePreload::Plexa_Init_Failure() { Connect(); }

void Game::StatePreload::Plexa_Login_Success_Failure() { Connect(); }

void Game::StatePreload::Logout_Success_Failure() {
    // The service has ended the session, so it is forgotten here too: a connect made while still holding it would be
    // refused as made already, and never answered.
    VarnelConnector::instance->Logout();
    Connect();
}

void Game::StatePreload::Connect() {
    // Success and failure share a handler, which asks the connector itself how things stand.
    const Action onAnswer = Bind(this, &StatePreload::HandleConnectedAndVersionContentLoaded);
    VarnelConnector::instance->Connect(onAnswer, onAnswer);
}

// There are three ways on: without a connection straight to the title, connected but not logged in
// to the login view, and logged in to a prompt that offers to continue as that user or log out.
void Game::StatePreload::HandleConnectedAndVersionContentLoaded() {
    const VarnelConnector& connector = *VarnelConnector::instance;
    if (!connector.isConnected()) return GoToTitle();
    if (!connector.isLoggedIn()) {
        // This can be reached again after a logout and a new connect, so the handler is added only
        // if it isn't there yet.
        View<LoginView>().onHide.AddUnique(this, &StatePreload::HandleLoginClosed);
        View<LoginView>().Show();
        return;
    }
    // The name is copied into the lambda, which may run after this method has returned. It is
    // escaped so that markup characters in a name show as text.
    const auto insertName = [name = RichText::Escape(connector.storedDisplayName())](Label& label) {
        label.SetText(Utils::Format(label.text(), name));
    };
    // Cancel is the logout button here and confirm is the continue button.
    View<GenericMessageView>().ShowWithRefresh(
        "Core/Login/Mobile/AlreadyLoggedIn/Header", "Core/Login/Mobile/AlreadyLoggedIn/Prompt", insertName,
        "Core/Login/Button/Logout", "Core/Login/Button/Continue", Bind(this, &StatePreload::ContinueAsUser_Cancel),
        Bind(this, &StatePreload::ContinueAsUser_Confirm), false);
}

void Game::StatePreload::HandleLoginClosed() {
    // Dropped at once, so that a later closing of the same view doesn't call this state again.
    View<LoginView>().onHide.Remove(this, &StatePreload::HandleLoginClosed);
    GoToTitle();
}

void Game::StatePreload::ContinueAsUser_Confirm() {
    View<LoadingView>().Show();
    // The title follows whether or not the registration works.
    const Action onAnswer = Bind(this, &StatePreload::GoToTitle);
    VarnelConnector::instance->RegisterStats(onAnswer, onAnswer);
}

void Game::StatePreload::ContinueAsUser_Cancel() {
    View<LoadingView>().Show();
    // Logging out comes first, so that the new connection starts without the old login and can
    // lead to the login view instead of the same prompt.
    VarnelConnector::instance->Logout();
    Connect();
}

void Game::StatePreload::GoToTitle() { _nextState = &_flow.states().title; }

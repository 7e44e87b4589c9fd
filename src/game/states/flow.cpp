/*
 * Steps the state machine of the game and does the work that spans its states: loading and
 * unloading views, saving, and the way back to the title. OnCreate builds the states, OnStart
 * enters the first one after a frame has ended, and OnUpdate steps the machine from then on. The
 * way back is a routine spread over several waits. While it runs, the machine is not updated, and
 * the routine moves it by setting states directly.
 */
#include "game/states/flow.h"

#include "engine/platform/preferences.h"
#include "game_views/construction/construction_view.h"
#include "game_views/crisis/crisis_view.h"
#include "game_views/crisis/newspaper_view.h"
#include "game_views/end_game/certificate_view.h"
#include "game_views/end_game/game_end_view.h"
#include "game_views/finance/finance_view.h"
#include "game_views/front/generic_message_view.h"
#include "game_views/front/loading_view.h"
#include "game_views/help/glossary_view.h"
#include "game_views/help/help_view.h"
#include "game_views/help/tutorial_view.h"
#include "game_views/hud/hud_view.h"
#include "game_views/overlay/overlay_view.h"
#include "game_views/request/decision_support_ui.h"
#include "game_views/request/request_view.h"
#include "game_views/services/services_view.h"
#include "game_views/voiceover/voice_manager.h"
#include "game_views/year_end/year_end_view.h"
#include "map/actors/actor_factory.h"
#include "map/actors/player.h"
#include "map/map.h"
#include "online/game_stack/save_manager.h"
#include "online/game_stack/varnel_connector.h"

namespace {

// For views that may not be loaded: the result can be null, so callers test it before use.
template <class T>
T* Loaded() {
    return ViewManager::instance->GetView<T>();
}

ViewTypeList GameViews() {
    return ViewTypes<Request1View, Request2View, CrisisView, ServicesView, FinanceView, ConstructionView, YearEndView,
                     HUDView, GameEndView, NewspaperView, TutorialView, CertificateView>();
}

}  // namespace

Game::Flow::States::States(Game& game, Flow& flow)
    : preload(game, flow, "StatePreload"),
      title(game, flow, "StateTitle"),
      setup(game, flow, "StateSetup"),
      map(game, flow, "StateMap"),
      services(game, flow, "StateBuilding"),
      yearEnd(game, flow, "StateYearEnd"),
      endGame(game, flow, "StateEndGame"),
      request(game, flow, "StateResident"),
      crisis(game, flow, "StateCrisis"),
      newspaper(game, flow, "StateNewspaper"),
      construction(game, flow, "StateConstruction") {}

void Game::Flow::OnCreate() { _states.emplace(*Game::instance, *this); }

void Game::Flow::OnStart() {
    ViewManager::instance->onViewUnloaded.Add(this, &Flow::HandleViewUnloaded);
    StartRoutine([this]() -> Routine {
        co_await EndOfFrame();
        _stateMachine.SetState(&_states->preload);
    });
}

void Game::Flow::OnUpdate() {
    // Whatever a state still hears on the way out must not lead anywhere.
    if (!_isExitingToTitle) _stateMachine.Update();
}

Routine Game::Flow::LoadViews() { return ViewManager::instance->LoadViews_CR({{GameViews(), CANVAS_DYNAMIC}}); }

void Game::Flow::UnloadViews() {
    ViewTypeList loaded = GameViews();
    std::erase_if(loaded, [](const std::type_info* type) { return !ViewManager::instance->IsLoaded(*type); });
    ViewManager::instance->UnloadViews(loaded);
}

void Game::Flow::HandleViewUnloaded(BaseView& view) {
    // Its figures wear pooled parts, which would otherwise be destroyed with it.
    for (ActorPart* part : view.node().GetComponentsInChildren<ActorPart>(Search::IncludeInactive)) {
        Game::instance->actorFactory().RecyclePart(part);
    }
}

void Game::Flow::StoreSession() {
    ViewManager::View<OverlayView>().ShowSavingIndicator();
    // The player hears once that the device refuses to save, and again only once it has taken something since.
    const bool isNews = !Preferences::isRefusing();
    // The first callback commits the stats after the save has gone through, and only while
    // connected and logged in. That commit is given no callbacks of its own, so its outcome goes
    // unreported here.
    SaveManager::instance->SaveGame(
        [] {
            VarnelConnector& connector = *VarnelConnector::instance;
            if (connector.isConnected() && connector.isLoggedIn()) connector.CommitStats({}, {});
        },
        Guard(this, [this, isNews] { HandleSaveFailed(isNews); }));
}

void Game::Flow::HandleSaveFailed(bool isNews) {
    // When only the upload failed, the device has its copy.
    if (!isNews || SaveManager::instance->lastFailure() != SaveManager::Failure::Storage) return;
    ViewManager::View<GenericMessageView>().Show("Core/Save/Refused/Title", "Core/Save/Refused/Message",
                                                 "Core/Titlescreen/NewGame/Button/Confirm", {});
}

void Game::Flow::ExitToTitle() {
    // The end state has its own way out, so it is asked to take it. Elsewhere the routine starts
    // only if it is not running yet, the views of a game are loaded, as the HUD shows, and the
    // title is not already in force.
    if (state() == &_states->endGame) {
        _states->endGame.HandleReplay();
    } else if (!_isExitingToTitle && ViewManager::instance->GetView<HUDView>() && state() != &_states->title) {
        StartRoutine(ReturnToTitleState_CR());
    }
}

Routine Game::Flow::ReturnToTitleState_CR() {
    _isExitingToTitle = true;
    ViewManager::View<LoadingView>().Show();
    if (state() == &_states->services) {
        ViewManager::View<ServicesView>().Hide();
        co_await Seconds(1);
    }
    // An interlude such as a request or a crisis is left for the map first, so that its exit has
    // dropped its subscriptions before the game is cleared. Setup is left directly for the title.
    if (state() != &_states->map && state() != &_states->setup) {
        _stateMachine.SetState(&_states->map);
        co_await Seconds(0.2f);
    }

    Game& game = *Game::instance;
    if (DecisionSupportUI* guide = game.GetActiveDecisionSupportUI()) guide->Close();
    game.SetCrisis(std::nullopt);
    _states->map.Abandon();
    co_await Seconds(0.2f);
    ClearGame();
    co_await Seconds(0.4f);

    // The title is set before the flag is cleared, so the next update steps the title and not a
    // state of the abandoned game. The views are unloaded last, because ClearGame and the states
    // that are left still use them.
    _stateMachine.SetState(&_states->title);
    _isExitingToTitle = false;
    UnloadViews();
}

void Game::Flow::ClearGame() {
    // Help and glossary are not among the views that UnloadViews takes down, so hiding them here
    // is what clears them from the screen.
    for (BaseView* view : std::initializer_list<BaseView*>{Loaded<HelpView>(), Loaded<GlossaryView>(),
                                                           Loaded<Request1View>(), Loaded<Request2View>()}) {
        if (view) view->Hide();
    }
    if (HUDView* hud = Loaded<HUDView>()) {
        hud->DisableFader();
        hud->Hide();
    }
    Pellam::VO::VoiceManager::StopVO();
    VarnelConnector::instance->CancelHeartbeat();

    Map& map = Game::instance->map();
    map.HideExpansionPurchase();
    map.RecycleAllResidents();
    map.MovePlayerToStart();
    map.player().StopFollowingPath();
    map.Reset();
    map.DisableBasicMode();
    map.Hide();
}

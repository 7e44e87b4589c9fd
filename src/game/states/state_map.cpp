/*
 * Runs the live map: it turns clicks, walks and panels into a next state, and decides frame by
 * frame whether the month clock may run. Enter subscribes to the map and the views, and Exit has
 * to undo each of those subscriptions. Handlers only set _nextState; Update hands it over once no
 * panel covers the map. ShouldClockRun is the one place that says what stops the clock, and
 * SetClockRunning keeps the map, tooltips, timer and HUD in step with it.
 */
#include "game/states/state_map.h"

#include "engine/util/time.h"
#include "game/states/flow.h"
#include "game_views/crisis/crisis_view.h"
#include "game_views/finance/finance_view.h"
#include "game_views/front/generic_message_view.h"
#include "game_views/help/glossary_view.h"
#include "game_views/help/help_view.h"
#include "game_views/help/tutorial_view.h"
#include "game_views/hud/hud_view.h"
#include "game_views/overlay/overlay_view.h"
#include "game_views/request/decision_support_ui.h"
#include "game_views/request/request_view.h"
#include "map/actors/player.h"
#include "map/areas/expansion.h"
#include "map/buildings/structure.h"
#include "map/map.h"
#include "map/residents/resident.h"
#include "online/game_stack/disconnection_view.h"

// These three subscriptions are made once, outside Enter and Exit, so a crisis that changes while
// another state is current is still handled here.
Game::StateMap::StateMap(Game& game, Flow& flow, const char* name) : StateGame(game, flow, name) {
    _timer.onUpdate.Add(this, &StateMap::HandleTimerUpdate);
    _timer.onComplete.Add(this, &StateMap::HandleTimerComplete);
    game.onCrisisChanged.Add(this, &StateMap::HandleCrisisChanged);
}

Game::StateMap& Game::StateMap::Reset() {
    const Settings::Year& year = _game.settings().years.at(session().year);
    // One timer run is a twelfth of the year: a year of 360 seconds gives months of 30.
    _timer.Reset(year.duration / 12, false);
    _residentCount = 0;
    _resident = nullptr;
    _hasPaidMonthlyIncome = false;
    _spawnIndex = 1;
    _canSpawnCrisis = true;
    // The settings count months from 1 and the session counts from 0, so a 3 becomes 2. A 0
    // becomes -1, which stands for no crisis this year.
    _crisisStartMonth = year.crisisStartMonth - 1;

    // Rebuilds each plot from the session: prices and population come from the settings, while
    // ownership and the building come from the saved state. A plot whose construction id finds no
    // content gets no structure.
    for (Expansion* expansion : map().expansions()) {
        const Session::StateExpansion& saved = session().GetExpansion(expansion->id);
        const Settings::ExpansionSettings& tuning = _game.GetExpansionSettings(expansion->id);
        expansion->SetCost(tuning.cost);
        expansion->population = tuning.population;
        if (saved.isPurchased) expansion->Show(false);
        if (const ContentConstruction* built = _game.content.GetConstruction(saved.constructionId)) {
            expansion->SetStructure(built->structure, false);
        }
    }
    return *this;
}

void Game::StateMap::Abandon() {
    _tutorialWait.Stop();
    _resident = nullptr;
    SetClockRunning(false);
}

void Game::StateMap::Enter() {
    StateGame::Enter();
    map().SetService(session().service);
    map().Show();
    if (!session().crisis) map().ShowExpansionPurchase();
    map().ShowBuildingTooltips();
    map().player().EnableHighlight();
    map().onEnterBuilding.Add(this, &StateMap::HandleEnterBuilding);
    map().onTalkToResident.Add(this, &StateMap::HandleTalkToResident);
    map().onClickStructure.Add(this, &StateMap::HandleClickStructure);
    map().onClickResident.Add(this, &StateMap::HandleClickResident);

    HUDView& hud = View<HUDView>();
    hud.EnableTaxButton();
    hud.Show(false);
    hud.onTaxesOpened.Add(this, &StateMap::HandleTaxesOpened);
    hud.onTaxesClosed.Add(this, &StateMap::HandleTaxesClosed);
    View<OverlayView>().ShowHelpButton();
    View<HelpView>().onShow.Add(this, &StateMap::HandleHelpShow);
    View<HelpView>().onHide.Add(this, &StateMap::HandleHelpHidden);
    // This listener belongs to the game and not to this state, so RemoveAll(this) would miss it.
    // Exit removes it by its own line.
    View<FinanceView>().onTaxesChanged.Add(&_game, &Game::ApplyTaxChange);
    SetMaximizeEnabled(true);

    // Comes before the clock is set, so that a card or a wait begun here already counts in
    // ShouldClockRun.
    if (!_flow.isExitingToTitle()) CheckTutorials();
    SetClockRunning(ShouldClockRun());
    // The book may have been opened while the view before this state was closing.
    if (IsShown<HelpView>()) HandleHelpShow();
}

Utils::FSM::State* Game::StateMap::Update() {
    RefreshClock();
    // The timer's handlers can set _nextState themselves, at a year's end or a crisis, so it is
    // tested again right after. Once it is set the timer gets no more time.
    if (!_nextState) _timer.Update(Time::deltaTime());
    // A switch waits while a panel is open and goes through on the first frame after it closes.
    // Until then the map takes no input either.
    if (_nextState) return IsCovered() ? nullptr : _nextState;

    if (_timer.active) {
        map().UpdateInput();
    } else if (_inspectMapMode) {
        map().UpdateInspectModeInput();
    }
    return nullptr;
}

void Game::StateMap::Exit() {
    for (EventBase* event : std::initializer_list<EventBase*>{
             &map().onEnterBuilding, &map().onTalkToResident, &map().onClickStructure, &map().onClickResident,
             &View<HUDView>().onTaxesOpened, &View<HUDView>().onTaxesClosed, &View<HelpView>().onShow,
             &View<HelpView>().onHide}) {
        event->RemoveAll(this);
    }
    View<FinanceView>().onTaxesChanged.Remove(&_game, &Game::ApplyTaxChange);
    SetMaximizeEnabled(false);
    CloseGuide();
    SetClockRunning(false);
}

bool Game::StateMap::IsCovered() const {
    // A glossary card can outlast the card or page it was opened from, and then it stands over the map.
    return IsShown<TutorialView>() || IsShown<HelpView>() || IsShown<GlossaryView>() || IsShown<FinanceView>() ||
           IsShown<DisconnectionView>() || IsShown<GenericMessageView>() || View<OverlayView>().isSettingsOpen();
}

// The clock follows what is on the screen, frame by frame, so no order of opening and closing can leave it stopped.
bool Game::StateMap::ShouldClockRun() const {
    return _flow.state() == this && !_flow.isExitingToTitle() && !_timer.complete && !_inspectMapMode &&
           !_tutorialWait.running() && !IsCovered();
}

void Game::StateMap::RefreshClock() {
    // When the two differ, the opposite of the timer's present state is the wanted one. Testing
    // first keeps the map from being paused or resumed every frame.
    if (ShouldClockRun() != _timer.active) SetClockRunning(!_timer.active);
}

void Game::StateMap::SetClockRunning(bool running) {
    if (running) {
        map().Resume();
        map().EnableBuildingTooltips();
        _timer.Start();
        View<HUDView>().EnableTimer();
    } else {
        map().Pause();
        map().DisableBuildingTooltips();
        map().CloseAllTooltips();
        _timer.Stop();
        View<HUDView>().DisableTimer();
    }
}

void Game::StateMap::SetMaximizeEnabled(bool enabled) {
    // Both request views are handled, since a card may be showing in either. Each enable has to be
    // matched by a disable, or the handler would be added again on the next Enter.
    for (BaseRequestView* view : {&GetActiveRequestView(), &GetInactiveRequestView()}) {
        if (enabled) {
            view->onMaximize.Add(this, &StateMap::HandleMaximizeRequest);
            view->EnableMaximize();
        } else {
            view->onMaximize.Remove(this, &StateMap::HandleMaximizeRequest);
            view->DisableMaximize();
        }
    }
    enabled ? View<CrisisView>().EnableMaximize() : View<CrisisView>().DisableMaximize();
}

void Game::StateMap::CloseGuide() {
    if (DecisionSupportUI* guide = _game.GetActiveDecisionSupportUI()) guide->Close();
}

void Game::StateMap::HandleDecisionSupportOpen() {
    _inspectMapMode = true;
    // The flag has to be set before this, as it is what makes ShouldClockRun stop the clock.
    // Stopping also disables the building tooltips, which inspecting needs, so they are enabled
    // again afterwards.
    RefreshClock();
    map().EnableBuildingTooltips();
    map().HideExpansionPurchase();
    map().SetDecisionSupportFader(true);
    View<HUDView>().DisableTaxButton();
}

void Game::StateMap::HandleDecisionSupportClose() {
    _inspectMapMode = false;
    map().SetDecisionSupportFader(false);
    map().ShowExpansionPurchase();
    map().DeselectAllBuildings();
    View<HUDView>().EnableTaxButton();
    RefreshClock();
}

// A walk that ends just after a tab was tapped leads nowhere: that card is on its way up already.
void Game::StateMap::HandleTalkToResident(Resident& resident) {
    if (_nextState) return;
    // The follower's request belongs in the active view. Anyone else's goes into the inactive one,
    // so the follower's card is not replaced.
    BaseRequestView& view = &resident == _resident ? GetActiveRequestView() : GetInactiveRequestView();
    _nextState = &_flow.states().request.Prepare(resident, view);
}

void Game::StateMap::HandleClickResident(Resident& resident) {
    // The follower only stops walking; another resident is set waiting first.
    if (&resident != _resident) resident.StartWaiting();
    resident.StopFollowingPath();
}

void Game::StateMap::HandleMaximizeRequest(BaseRequestView& view) {
    if (_resident) _nextState = &_flow.states().request.Prepare(*_resident, view);
}

void Game::StateMap::HandleCrisisMaximized() { _nextState = &_flow.states().crisis; }

void Game::StateMap::HandleEnterBuilding(ServiceType service) {
    if (_nextState) return;
    // A follower's request comes before a running crisis.
    _nextState = &_flow.states().services.Prepare(service, _resident, _resident ? nullptr : _game.runningCrisis());
}

void Game::StateMap::HandleClickStructure(Structure& structure) {
    if (session().crisis) return;
    Expansion& expansion = *structure.node().GetComponentInParent<Expansion>();
    // An empty construction id means the plot is not built on, so the click opens the choice of
    // buildings. On a built plot it toggles the tooltip.
    if (session().GetExpansion(expansion.id).constructionId.empty()) {
        if (TakeTutorial(TutorialType::FirstStructure)) ShowConstructionTutorial();
        _nextState = &_flow.states().construction.Prepare(expansion.id);
        return;
    }
    // Read before all tooltips are closed, otherwise a second click would find it hidden and open
    // it again.
    const bool wasVisible = expansion.isStructureTooltipVisible();
    map().CloseAllTooltips();
    if (!wasVisible) expansion.ShowStructureTooltip();
}

void Game::StateMap::HandleHelpShow() {
    RefreshClock();
    View<HUDView>().Hide();
    map().Hide();
}

void Game::StateMap::HandleHelpHidden() {
    if (_flow.isExitingToTitle()) return;
    map().Show();
    View<HUDView>().Show(false);
    // Set outright and not through RefreshClock, which would do nothing when the clock is already
    // as it should be.
    SetClockRunning(ShouldClockRun());
    // Inspect mode outlives the help book. Show and the stopped clock have undone parts of its
    // setup, such as the tooltips, so the setup is run again.
    if (_inspectMapMode) HandleDecisionSupportOpen();
}

void Game::StateMap::HandleTaxesOpened() {
    RefreshClock();
    map().HideExpansionPurchase();
}

void Game::StateMap::HandleTaxesClosed() {
    if (!session().crisis) map().ShowExpansionPurchase();
}

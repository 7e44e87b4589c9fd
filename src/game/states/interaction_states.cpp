/*
 * Runs the interludes that interrupt play on the map: a resident's request, a crisis, the
 * newspaper and the choice of a building. Where a state needs to know its subject, Prepare hands
 * it over before the state is entered. Enter subscribes to the view, a handler that ends the visit
 * names the map in _nextState, and Exit takes the subscriptions back, so that a later visit does
 * not handle the same event twice.
 */
#include "game/states/interaction_states.h"

#include "framework/audio/sound_manager.h"
#include "game/states/flow.h"
#include "game_views/construction/construction_view.h"
#include "game_views/crisis/crisis_view.h"
#include "game_views/crisis/newspaper_view.h"
#include "game_views/finance/finance_view.h"
#include "game_views/hud/hud_view.h"
#include "game_views/request/decision_support_ui.h"
#include "game_views/request/request_view.h"
#include "map/residents/resident.h"

// Only addresses are kept, so the resident and the view must outlive the visit. The view is
// remembered because there are two pop-ups, and Exit must unsubscribe from the one that Enter
// used.
Game::StateRequest& Game::StateRequest::Prepare(Resident& resident, BaseRequestView& view) {
    _resident = &resident;
    _requestView = &view;
    return *this;
}

void Game::StateRequest::Enter() {
    StateGame::Enter();
    _requestView->onAcceptRequest.Add(this, &StateRequest::HandleAcceptRequest);
    _requestView->onRejectRequest.Add(this, &StateRequest::HandleRejectRequest);
    _requestView->onWait.Add(this, &StateRequest::HandleWait);
    _requestView->Show(*_resident);
    // Tax changes go straight to the game and not to this state, so Exit removes this exact pair
    // of object and method instead of all that belongs to the state.
    View<FinanceView>().onTaxesChanged.Add(&_game, &Game::ApplyTaxChange);
}

void Game::StateRequest::Exit() {
    _requestView->onAcceptRequest.RemoveAll(this);
    _requestView->onRejectRequest.RemoveAll(this);
    _requestView->onWait.RemoveAll(this);
    View<FinanceView>().onTaxesChanged.Remove(&_game, &Game::ApplyTaxChange);
}

void Game::StateRequest::HandleAcceptRequest() {
    StateMap& stateMap = _flow.states().map;
    DecisionSupportUI* guide = _game.GetActiveDecisionSupportUI();
    // The former follower is read before SetResident replaces it. If it is someone else, it goes
    // back to waiting and its callout stops; with no follower, or the same one, the callout
    // resumes.
    if (Resident* former = stateMap.GetResident(); former && former != _resident) {
        guide->StopCallout();
        former->FindNewWaitingPosition();
    } else {
        guide->ResumeCallout();
    }
    stateMap.SetResident(_resident);
    _nextState = &stateMap;
    _resident->FollowPlayer();

    // The other pop-up held the former follower's tab.
    BaseRequestView& first = View<Request1View>();
    (_requestView == &first ? View<Request2View>() : first).Hide();
    _requestView->node().SetSiblingIndex(0);
    SoundManager::PlaySFX("confirm");
}

void Game::StateRequest::HandleRejectRequest() {
    const ContentRequest& request = *_game.content.GetRequest(*_resident->requestId());
    _resident->Reject();
    Session::StateRequest& saved = session().GetRequest(request.id);
    saved.yearCompleted = session().year;
    saved.state = Session::StateRequest::State::Rejected;

    // Turning down a harmful request wins approval: an impact of -3 gives 3 points. With an impact
    // of zero or more, the loss is the fixed penalty from the settings, however large the impact.
    if (request.impact < 0) {
        _game.ChangeApproval(-request.impact, false, LocalizedMessage("Alert_Approval_Reject_Request_Bad"));
        SoundManager::PlaySFX("confirm");
    } else {
        _game.ChangeApproval(-_game.settings().residentRejectedApprovalPenalty, false,
                             LocalizedMessage("Alert_Approval_Reject_Request_Good"));
        SoundManager::PlaySFX("citizenignored");
    }
    PlayRejectedVoice(*_resident);
    Dismiss();
}

void Game::StateRequest::HandleWait() {
    _resident->FindNewWaitingPosition();
    // The request stays open in the session: waiting only holds the resident's leave timer for the
    // configured time.
    _resident->PauseLeaveTimer(_game.settings().resident.waitDuration);
    SoundManager::PlaySFX("hold_that_thought");
    Dismiss();
}

void Game::StateRequest::Dismiss() {
    StateMap& stateMap = _flow.states().map;
    // Another resident may be following the player while this one is answered, and that one must
    // keep its place.
    if (stateMap.GetResident() == _resident) stateMap.SetResident(nullptr);
    _nextState = &stateMap;
    _game.GetActiveDecisionSupportUI()->ResumeCallout();
}

void Game::StateCrisis::Enter() {
    StateGame::Enter();
    View<CrisisView>().onMinimized.Add(this, [this] { _nextState = &_flow.states().map; });
    View<HUDView>().DisableTaxButton();
    // The card is up before this state begins, behind whatever held the map, and may have been put away already.
    if (View<CrisisView>().isMinimized()) _nextState = &_flow.states().map;
}

void Game::StateCrisis::Exit() {
    View<CrisisView>().onMinimized.RemoveAll(this);
    View<HUDView>().EnableTaxButton();
}

// The crisis is kept by address and read again in Exit, so it must last until the newspaper is
// closed.
Game::StateNewspaper& Game::StateNewspaper::Prepare(const ContentCrisis& crisis, CrisisResolutionType resolution,
                                                    std::optional<ServiceType> service) {
    _crisis = &crisis;
    _resolution = resolution;
    _service = service;
    return *this;
}

void Game::StateNewspaper::Enter() {
    StateGame::Enter();
    View<NewspaperView>().onHide.Add(this, [this] { _nextState = &_flow.states().map; });
    View<NewspaperView>().Show(*_crisis, _resolution, _service);
}

void Game::StateNewspaper::Exit() {
    // An ignored crisis takes its effect on leaving, not when the paper opens. For other
    // resolutions nothing is changed here.
    if (_resolution == CrisisResolutionType::Ignored) {
        _game.ChangePopulation(_crisis->popLoss, true, LocalizedMessage("Alert_Pop_Crisis_Ignored"));
        _game.ChangeApproval(-StateServices::CRISIS_APPROVAL, false, LocalizedMessage("Alert_Approval_Crisis_Ignored"));
    }
    View<NewspaperView>().onHide.RemoveAll(this);
}

Game::StateConstruction& Game::StateConstruction::Prepare(int expansion) {
    _expansion = expansion;
    return *this;
}

std::vector<const ContentConstruction*> Game::StateConstruction::Offers(int expansion) const {
    std::vector<const ContentConstruction*> offers;
    for (const std::string& id : GameVersion().expansions.at(expansion).availableStructures) {
        // Ids that the content does not know are passed over, so the offers can be fewer than the
        // listed structures, or none.
        if (const ContentConstruction* construction = _game.content.GetConstruction(id)) offers.push_back(construction);
    }
    return offers;
}

void Game::StateConstruction::Enter() {
    StateGame::Enter();
    ConstructionView& chooser = View<ConstructionView>();
    chooser.onAcceptClick.Add(this, &StateConstruction::HandleAccept);
    chooser.onCancelClick.Add(this, &StateConstruction::HandleCancel);
    chooser.Show(Offers(_expansion));
    View<HUDView>().DisableTaxButton();
}

void Game::StateConstruction::Exit() {
    ConstructionView& chooser = View<ConstructionView>();
    chooser.onAcceptClick.RemoveAll(this);
    chooser.onCancelClick.RemoveAll(this);
    // Hiding the chooser here covers accepting, cancelling and a return to the title, which leaves
    // this state without either click.
    chooser.Hide();
    View<HUDView>().EnableTaxButton();
}

void Game::StateConstruction::HandleAccept(const ContentConstruction& construction) {
    _game.BuildStructure(_expansion, construction);
    _nextState = &_flow.states().map;
}

void Game::StateConstruction::HandleCancel() { _nextState = &_flow.states().map; }

/*
 * Runs a visit to a department as one routine: fly to the building, show ServicesView, wait until
 * it is hidden, fly back, choose the next state. While the view is open its events reach the
 * handlers, which record _result and change funds, approval and population. HandleZoomOutComplete
 * reads _result once the camera is back. Prepare must come before Enter, since it sets what the
 * routine works on. Update and Exit put the camera back when the routine ends early.
 */
#include "game/states/state_services.h"

#include "framework/audio/sound_manager.h"
#include "game/states/flow.h"
#include "game_views/hud/hud_view.h"
#include "game_views/overlay/overlay_view.h"
#include "game_views/request/decision_support_ui.h"
#include "game_views/request/request_view.h"
#include "game_views/services/services_view.h"
#include "map/buildings/building.h"
#include "map/camera/camera_controller.h"
#include "map/map.h"
#include "map/residents/resident.h"

namespace {

constexpr float MAP_ZOOM = 5;

}  // namespace

// The crisis is kept as a plain pointer and is still read after the flight back, when the handlers
// have already cleared the running crisis. It must therefore point to content that outlives that.
Game::StateServices& Game::StateServices::Prepare(ServiceType service, Resident* resident,
                                                  const ContentCrisis* crisis) {
    _service = service;
    _resident = resident;
    _crisis = crisis;
    return *this;
}

void Game::StateServices::Enter() {
    StateGame::Enter();
    // The state object is used again for each visit, so the last result must be cleared.
    _result = Result::NoAction;
    View<HUDView>().DisableTaxButton();
    // Subscribed before the visit starts: FlyTo waits for this flag to fall, and would wait for
    // good if the event were missed.
    _game.camController().onZoomComplete.Add(this, [this] { _isZooming = false; });
    _game.camController().StopShake();
    _visit.Replace(&_flow, Visit_CR());
}

Utils::FSM::State* Game::StateServices::Update() {
    // The visit chooses the way out as it ends. One whose routine failed, with a logged error, chose none: it is cut
    // short, and the map takes over.
    if (!_nextState && !_visit.running()) {
        View<ServicesView>().Hide();
        PutCameraBack();
        _nextState = &_flow.states().map;
    }
    return _nextState;
}

void Game::StateServices::Exit() {
    // A finished visit has already done this, so it matters for one that was cut short.
    Unsubscribe();
    _game.camController().onZoomComplete.RemoveAll(this);
    if (_visit.running()) {
        // Left in mid-visit.
        _visit.Stop();
        PutCameraBack();
    }
    View<HUDView>().EnableTaxButton();
    // FlyTo disables the button and the flight out leaves it so, which makes this needed after an
    // ordinary visit as well.
    View<OverlayView>().EnableHelpButton();
}

void Game::StateServices::PutCameraBack() {
    // Tweens of no length take the place of those under way.
    _game.camController().MoveTo(_game._mainCamCenterPos, 0.f);
    _game.camController().Zoom(MAP_ZOOM, 0.f);
}

Routine Game::StateServices::Visit_CR() {
    co_await FlyTo(Handle<Building>(map().GetServiceBuilding(_service))->zoomPoint().xy(), _game._buildingZoom);
    // The condition is never true, so the routine is parked here. It still counts as running,
    // which keeps Update from choosing a state and makes Exit stop it and reset the camera.
    if (_flow.isExitingToTitle()) co_await Until([] { return false; });  // Exit puts the camera back.
    View<OverlayView>().EnableHelpButton();
    ShowDepartment();
    map().Hide();

    // The handlers for requests and crises run during this wait. Hiding the view is what ends it.
    co_await Until([] { return !IsShown<ServicesView>(); });
    Unsubscribe();
    View<OverlayView>().DisableHelpButton();
    map().Show();
    map().Pause();
    co_await Seconds(0.1f);
    co_await FlyTo(_game._mainCamCenterPos.xy(), MAP_ZOOM);
    HandleZoomOutComplete();
}

// Moves in x and y and keeps the map camera's depth. The end of the zoom, not of the move, ends
// the wait. The help button is left disabled for the caller to enable.
Routine Game::StateServices::FlyTo(Vec2 position, float zoom) {
    View<OverlayView>().DisableHelpButton();
    // Raised before the zoom starts, so that a zoom that completes at once isn't missed.
    _isZooming = true;
    _game.camController().MoveTo({position, _game._mainCamCenterPos.z}, _game._buildingMoveCurve);
    _game.camController().Zoom(zoom, _game._buildingZoomCurve);
    SoundManager::PlaySFX("cameraMove");
    co_await Until([this] { return !_isZooming; });
}

void Game::StateServices::ShowDepartment() {
    ServicesView& view = View<ServicesView>();
    // Subscribed before the view is shown, so no event can come too early. With neither resident
    // nor crisis, the view is opened for the service alone.
    view.onRequestFulfilled.Add(this, &StateServices::HandleRequestFulfilled);
    view.onRequestMismatched.Add(this, &StateServices::HandleRequestMismatched);
    view.onCrisisResolved.Add(this, &StateServices::HandleCrisisResolved);
    view.onCrisisMismatched.Add(this, &StateServices::HandleCrisisMismatched);
    if (_resident) {
        view.Show(_service, *_resident);
    } else if (_crisis) {
        view.Show(_service, *_crisis);
    } else {
        view.Show(_service);
    }
}

void Game::StateServices::Unsubscribe() {
    ServicesView& view = View<ServicesView>();
    view.onRequestFulfilled.RemoveAll(this);
    view.onRequestMismatched.RemoveAll(this);
    view.onCrisisResolved.RemoveAll(this);
    view.onCrisisMismatched.RemoveAll(this);
}

void Game::StateServices::HandleRequestFulfilled(const ContentRequest& request, int cost) {
    _result = Result::Success;
    _game.GetActiveDecisionSupportUI()->StopCallout();
    GetActiveRequestView().Hide();
    // A negative impact counts double for approval: -3 takes away 6, while 3 adds 3. The
    // population effect is never doubled, and an impact of zero takes the good branch.
    if (request.impact < 0) {
        _game.ChangeApproval(2 * request.impact, true, LocalizedMessage("Alert_Approval_Complete_Request_Bad"));
        _game.ChangePopulation(request.popEffect, true, LocalizedMessage("Alert_Pop_Complete_Request_Bad"));
        SoundManager::PlaySFX("wrong");
    } else {
        _game.ChangeApproval(request.impact, false, LocalizedMessage("Alert_Approval_Complete_Request_Good"));
        _game.ChangePopulation(request.popEffect, false, LocalizedMessage("Alert_Pop_Complete_Request_Good"));
        SoundManager::PlaySFX("success");
    }
    Spend(cost, "Alert_Funds_Complete_Request");

    // A reference into the session, so the two writes below change the stored request.
    Session::StateRequest& saved = session().GetRequest(request.id);
    saved.yearCompleted = session().year;
    saved.state = Session::StateRequest::State::Complete;
    _flow.states().map.FulfilledRequest();
}

// The view isn't hidden here and the request isn't marked complete, so the visit can go on, and a
// later success overwrites this failure.
void Game::StateServices::HandleRequestMismatched() {
    _result = Result::Failure;
    _game.ChangeApproval(-_game.settings().wrongDepartmentApprovalPenalty, true,
                         LocalizedMessage("Alert_Approval_Wrong_Department"));
    // The count stops at its maximum instead of overflowing.
    session().mismatchedRequests = SaturatingAdd(session().mismatchedRequests, 1);
    SoundManager::PlaySFX("wrong");
    _game.GetActiveDecisionSupportUI()->Callout();
}

// Clears the running crisis but keeps _crisis, which HandleZoomOutComplete needs for the
// newspaper.
void Game::StateServices::HandleCrisisResolved() {
    _result = Result::Success;
    Spend(_crisis->cost, "Alert_Funds_Crisis");
    _game.ChangeApproval(CRISIS_APPROVAL, false, LocalizedMessage("Alert_Approval_Crisis_Correct"));
    SoundManager::PlaySFX("success");
    _game.SetCrisis(std::nullopt);
}

// The cost is spent just as for a right answer, and approval falls by 5 instead of rising by 5.
// The population figure is passed on with its sign as the content gives it.
void Game::StateServices::HandleCrisisMismatched() {
    _result = Result::Failure;
    Spend(_crisis->cost, "Alert_Funds_Crisis");
    _game.ChangePopulation(_crisis->popLoss, true, LocalizedMessage("Alert_Pop_Crisis_Wrong"));
    _game.ChangeApproval(-CRISIS_APPROVAL, false, LocalizedMessage("Alert_Approval_Crisis_Wrong"));
    SoundManager::PlaySFX("wrong");
    _game.SetCrisis(std::nullopt);
}

void Game::StateServices::HandleZoomOutComplete() {
    Flow::States& states = _flow.states();
    // The map is the default. A crisis that was acted on leads to the newspaper instead, while one
    // left alone stays as it was.
    _nextState = &states.map;
    if (_resident && _result == Result::Success) {
        // The map state lets go of the resident before the resident is told of the outcome.
        // Success implies a request, so its id is read without a check.
        states.map.SetResident(nullptr);
        _resident->Fulfill(_game.content.GetRequest(*_resident->requestId())->impact > 0);
    } else if (_crisis && _result != Result::NoAction) {
        const auto resolution =
            _result == Result::Success ? CrisisResolutionType::Resolved : CrisisResolutionType::Mismatched;
        _nextState = &states.newspaper.Prepare(*_crisis, resolution, _service);
    }
}

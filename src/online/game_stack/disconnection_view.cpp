/*
 * Shows one of three panels: the message, the attempt under way or the failed attempt. Show stores
 * the caller's callbacks and opens on the message. Confirming runs the success callback, in a game
 * only after Reconnect has had a good answer from Probe, and cancelling runs the failure callback.
 */
#include "online/game_stack/disconnection_view.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/localization/localized_text.h"
#include "online/game_stack/plexa_connector.h"
#include "online/game_stack/varnel_connector.h"

void DisconnectionView::Describe(Fields& fields) {
    fields.Require("buttonConfirm", _buttonConfirm);
    fields.Require("buttonCancel", _buttonCancel);
    fields.Require("textMessage", _textMessage);
    fields.Require("textConfirm", _textConfirm);
    fields.Require("textCancel", _textCancel);
    fields.Require("message", _message);
    fields.Require("solidBackground", _solidBackground);
    fields.Require("reconnectFail", _reconnectFail);
    fields.Require("attempting", _attempting);
}

void DisconnectionView::OnCreate() {
    _buttonConfirm->onClick.Add(this, &DisconnectionView::HandleConfirm);
    _buttonCancel->onClick.Add(this, &DisconnectionView::HandleCancel);
}

void DisconnectionView::Show(bool inGame, Action onSuccess, Action onFailure, LocalizationKey confirmKey,
                             LocalizationKey cancelKey, LocalizationKey messageKey, bool showSolidBackground,
                             bool doLogoutOnCancel) {
    BaseView::Show();
    // An attempt from an earlier showing may still be waiting. Left running, it would hide this
    // showing and run its new success callback.
    _attempt.Stop();
    _inGame = inGame;
    _onSuccess = std::move(onSuccess);
    _onFailure = std::move(onFailure);
    _doLogoutOnCancel = doLogoutOnCancel;
    _solidBackground->SetActive(showSolidBackground);
    _textMessage->SetKey(std::move(messageKey));
    _textConfirm->SetKey(std::move(confirmKey));
    _textCancel->SetKey(std::move(cancelKey));
    ShowState(_message);
}

void DisconnectionView::ShowState(const Node* state) {
    for (Node* other : {_message, _reconnectFail, _attempting}) other->SetActive(other == state);
    // A failed attempt leaves both buttons free, so the player can try again or give up.
    SetButtonsUsable(state != _attempting);
}

void DisconnectionView::SetButtonsUsable(bool usable) {
    _buttonConfirm->SetInteractable(usable);
    _buttonCancel->SetInteractable(usable);
}

void DisconnectionView::HandleConfirm() {
    ShowState(_attempting);
    if (_inGame) {
        _attempt.Replace(this, Reconnect());
    } else {
        HideAndRun(_onSuccess);
    }
}

Routine DisconnectionView::Reconnect() {
    // The probe starts before the wait, so the two overlap: an answer after 1 second shows at 3
    // seconds, and one after 5 seconds shows at 5.
    const Future<bool> probe = Probe();
    co_await Seconds(SHORTEST_ATTEMPT);
    if (co_await probe) {
        VarnelConnector::instance->StartHeartbeat();
        HideAndRun(_onSuccess);
    } else {
        ShowState(_reconnectFail);
    }
}

Future<bool> DisconnectionView::Probe() {
    const Future<bool> reached;
    const Action succeed = [reached] { reached.Resolve(true); };
    const Action fail = [reached] { reached.Resolve(false); };
    PlexaConnector& partner = *PlexaConnector::instance;
    // A partner's user is tested by fetching the partner's saves, anybody else by a heartbeat.
    // When GetSaves returns false, the future is resolved here, or Reconnect would wait without
    // end.
    if (!partner.isEnabled() || !partner.isLoggedIn()) {
        VarnelConnector::instance->Heartbeat(succeed, fail);
    } else if (!partner.GetSaves(succeed, fail)) {
        fail();
    }
    return reached;
}

void DisconnectionView::HandleCancel() {
    // Locked first, so that a second click cannot cancel again. The next Show unlocks them through
    // ShowState.
    SetButtonsUsable(false);
    if (_doLogoutOnCancel) {
        VarnelConnector::instance->Logout();
        PlexaConnector::instance->Logout();
    }
    HideAndRun(_onFailure);
}

// The callback is a copy, since it may show the dialog again.
void DisconnectionView::HideAndRun(Action callback) {
    // Hiding comes first, or a dialog that the callback shows again would be closed at once.
    Hide();
    if (callback) callback();
}

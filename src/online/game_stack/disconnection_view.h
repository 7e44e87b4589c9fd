/// Tells the player that an online operation has failed, and lets them try again or give up.
#pragma once

#include "engine/routines/future.h"
#include "framework/localization/localization_key.h"
#include "framework/views/base_view.h"

class Button;

class DisconnectionView : public BaseView {
public:
    /// `onSuccess` is the caller's retry. It runs at once when the player asks for it or, in a game, once the
    /// connection has been probed and found working. `onFailure` runs when the player gives up. Mind the keys:
    /// `cancelKey` labels the button that retries, and `confirmKey` the one that gives up.
    void Show(bool inGame, Action onSuccess, Action onFailure, LocalizationKey confirmKey, LocalizationKey cancelKey,
              LocalizationKey messageKey, bool showSolidBackground, bool doLogoutOnCancel);

    void Describe(Fields& fields) override;

private:
    /// So that the player can see that something was tried.
    static constexpr float SHORTEST_ATTEMPT = 3;

    using BaseView::Show;

    void OnCreate() override;
    void ShowState(const Node* state);
    void SetButtonsUsable(bool usable);
    void HandleConfirm();
    void HandleCancel();
    Routine Reconnect();
    Future<bool> Probe();
    void HideAndRun(Action callback);

    Handle<Button> _buttonConfirm;
    Handle<Button> _buttonCancel;
    Handle<LocalizedText> _textMessage;
    Handle<LocalizedText> _textConfirm;
    Handle<LocalizedText> _textCancel;
    Handle<Node> _message;
    Handle<Node> _solidBackground;
    Handle<Node> _reconnectFail;
    Handle<Node> _attempting;

    bool _inGame = false;
    bool _doLogoutOnCancel = true;
    Action _onSuccess;
    Action _onFailure;
    RoutineHandle _attempt;
};

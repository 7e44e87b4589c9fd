/// The four dialogs that tell of a lost connection. Each offers to retry, as often as the player likes, and a way on
/// without the service.
#pragma once

#include "framework/toolkit/ref.h"
#include "frontend/panels/ui_root.h"

class Button;
class Label;

namespace Varnel::UI {

class DisconnectedUI : public UIRoot {
public:
    /// A retry has succeeded. The dialog closes next.
    Event<> OnReconnected;

    void Describe(Fields& fields) override;

protected:
    void HandleInitialize() override;
    void HandleOpen() override;
    void HandleClose() override { CloseAfter(toOffTimeline); }

    /// What Retry tries: by default, to reach the service.
    virtual Routine Attempt(Ref<bool> success);
    /// The button is locked during a retry, and goes unheard once the dialog is closing.
    void BindButton(Button& button, Action onPress);

private:
    void ShowState(const Node* state);
    Routine Retry();

    Handle<Node> content;
    Handle<Node> failedContent;
    Handle<Node> reconnecting;
    Handle<Button> retryButton;
    Handle<Timeline> toOnTimeline;
    Handle<Timeline> toOffTimeline;
    std::vector<Handle<Button>> _buttons;
};

/// A dialog whose way on is to log out.
class DisconnectedUserUI : public DisconnectedUI {
public:
    /// The player is logged out, and the dialog has begun to close.
    Event<> OnLogout;

    void Describe(Fields& fields) override;

protected:
    void HandleInitialize() override;

private:
    Handle<Button> logoutButton;
};

class DisconnectedUploadUI : public DisconnectedUserUI {};

/// Its retry creates the game.
class DisconnectedNewUI : public DisconnectedUserUI {
    Routine Attempt(Ref<bool> success) override;
};

/// Its retry reconnects and loads. It also offers the device's copy of the save, when there is one.
class DisconnectedLoadUI : public DisconnectedUserUI {
public:
    Event<> OnContinueLocal;

    void Describe(Fields& fields) override;

private:
    void HandleInitialize() override;
    void HandleOpen() override;
    Routine Attempt(Ref<bool> success) override;

    Handle<Button> localSaveButton;
    Handle<Label> timestampText;
};

class DisconnectedVoiceOverUI : public DisconnectedUI {
public:
    Event<> OnContinueWithoutVO;

    void Describe(Fields& fields) override;

private:
    void HandleInitialize() override;

    Handle<Button> continueButton;
};

}  // namespace Varnel::UI

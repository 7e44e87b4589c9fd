/// The title menu. It asks before a saved game is replaced, and leaves everything else to whoever hears its events.
#pragma once

#include "frontend/panels/ui_root.h"

class Button;

namespace Varnel::UI {

class Titlescreen : public UIRoot {
public:
    Event<> OnNewGame;
    Event<> OnContinueGame;
    Event<> OnCredits;
    /// Whoever listens to this has to hide the confirmation.
    Event<> OnCancel;

    void ToggleContinue(bool enabled);
    /// Holds New back while the saves are read: until then nobody knows whether there is a game to warn about.
    void SetRetrievingSaves(bool retrieving);

    void Describe(Fields& fields) override;

private:
    void HandleInitialize() override;
    void HandleOpen() override;
    void HandleClose() override { CloseAfter(offTimeline); }
    void HandleNew();
    void HandleConfirm();
    void HandleCancel();

    Handle<Timeline> onTimeline;
    Handle<Timeline> offTimeline;
    Handle<Node> confirmationPopup;
    Handle<Node> retrievingNotice;
    Handle<Button> newButton;
    Handle<Button> continueButton;
    Handle<Button> creditsButton;
    Handle<Button> newConfirmButton;
    Handle<Button> newCancelButton;
    bool newGameClicked = false;
};

}  // namespace Varnel::UI

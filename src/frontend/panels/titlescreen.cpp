/*
 * Turns the menu's clicks into events for its listeners. Continue and credits pass straight
 * through, while New goes by way of the confirmation popup when the save manager holds a cached
 * save. The flag newGameClicked keeps the popup's confirm button from raising OnNewGame again,
 * until a cancel clears it.
 */
#include "frontend/panels/titlescreen.h"

#include "engine/animation/timeline.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "online/publisher_stack/save_manager.h"

namespace Varnel::UI {

void Titlescreen::Describe(Fields& fields) {
    UIRoot::Describe(fields);
    fields("onTimeline", onTimeline);
    fields("offTimeline", offTimeline);
    fields("retrievingNotice", retrievingNotice);
    fields.Require("confirmationPopup", confirmationPopup);
    fields.Require("newButton", newButton);
    fields.Require("continueButton", continueButton);
    fields.Require("creditsButton", creditsButton);
    fields.Require("newConfirmButton", newConfirmButton);
    fields.Require("newCancelButton", newCancelButton);
}

void Titlescreen::HandleInitialize() {
    continueButton->onClick.Add(this, [this] { OnContinueGame.Raise(); });
    creditsButton->onClick.Add(this, [this] { OnCredits.Raise(); });
    newButton->onClick.Add(this, &Titlescreen::HandleNew);
    newCancelButton->onClick.Add(this, &Titlescreen::HandleCancel);
    newConfirmButton->onClick.Add(this, &Titlescreen::HandleConfirm);
}

void Titlescreen::HandleOpen() {
    // The popup may still be showing from the last time the menu was open.
    confirmationPopup->SetActive(false);
    OpenWith(onTimeline);
}

void Titlescreen::ToggleContinue(bool enabled) { continueButton->node().SetActive(enabled); }

void Titlescreen::SetRetrievingSaves(bool retrieving) {
    newButton->SetInteractable(!retrieving);
    if (retrievingNotice) retrievingNotice->SetActive(retrieving);
}

void Titlescreen::HandleNew() {
    // With a save at hand nothing is raised yet: the event waits for HandleConfirm.
    if (SaveManager::Instance->CachedSave) return confirmationPopup->SetActive(true);
    newGameClicked = true;
    OnNewGame.Raise();
}

void Titlescreen::HandleConfirm() {
    // A click that nobody listens for is not counted, so confirming still works once a handler has
    // been added.
    if (newGameClicked || !OnNewGame.hasHandlers()) return;
    newGameClicked = true;
    OnNewGame.Raise();
}

void Titlescreen::HandleCancel() {
    // Cleared on both paths below, so that a player who backs out can confirm later.
    newGameClicked = false;
    if (OnCancel.hasHandlers()) {
        OnCancel.Raise();
    } else {
        confirmationPopup->SetActive(false);
    }
}

}  // namespace Varnel::UI

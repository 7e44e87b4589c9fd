/*
 * Opens the web login in one of two ways, and only while the web manager is connected. Normally it
 * enables the buttons and plays the opening timeline. When the login page is to be skipped, it
 * counts as open without switching its node on, and closes once the user is confirmed.
 */
#include "frontend/panels/login_web.h"

#include "engine/animation/timeline.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "online/publisher_stack/web_manager.h"

namespace Varnel::UI {

void LoginWeb::Describe(Fields& fields) {
    UIRoot::Describe(fields);
    fields.Require("loginButton", loginButton);
    fields.Require("registerButton", registerButton);
    fields.Require("skipButton", skipButton);
    fields("toOnTimeline", toOnTimeline);
    fields("toOffTimeline", toOffTimeline);
}

void LoginWeb::HandleInitialize() { skipButton->onClick.Add(this, &LoginWeb::Close); }

void LoginWeb::HandleOpen() {
    if (!WebManager::Instance->Connected()) return;
    if (WebManager::Instance->SkipLoginPage()) {
        // Open first, since the confirmation may end at once.
        SetIsOpen(true);
        DispatchOnOpen();
        _confirmation.ReplaceOwned(this, ConfirmUnseen());
    } else {
        for (Button* button : {loginButton, registerButton, skipButton}) button->SetInteractable(true);
        OpenWith(toOnTimeline);
    }
}

Routine LoginWeb::ConfirmUnseen() {
    co_await WebManager::Instance->ConfirmUser();
    // The base version is named outright, since this class's own HandleClose would play the
    // closing timeline of a panel that was not shown.
    UIRoot::HandleClose();
}

}  // namespace Varnel::UI

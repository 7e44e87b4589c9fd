/*
 * Runs the login form, which goes from an offer to a name and password, and wires a second set of
 * buttons that hand over to the hosting page. LogIn locks the form and asks the connector; the
 * answer leads to Login_Success or, through AskForPassword, back to an unlocked form with a
 * message. Close only starts the animator's way out, and the view hides once the "Off" state is
 * entered.
 */
#include "online/game_stack/login_view.h"

#include "engine/data/fields.h"
#include "engine/platform/page_calls.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "framework/behaviours/state_listener.h"
#include "online/game_stack/varnel_connector.h"

void LoginView::MobileContainer::Describe(Fields& fields) {
    fields.Require("container", container);
    fields.Require("buttonLogin", buttonLogin);
    fields.Require("buttonNoThanks", buttonNoThanks);
    fields.Require("buttonContinue", buttonContinue);
    fields.Require("buttonCancel", buttonCancel);
    fields.Require("userField", userField);
    fields.Require("passField", passField);
    fields.Require("state1", state1);
    fields.Require("state2", state2);
    fields.Require("errorMessage", errorMessage);
    fields.Require("unverifiedMessage", unverifiedMessage);
    fields.Require("helpMessage", helpMessage);
}

void LoginView::DesktopContainer::Describe(Fields& fields) {
    fields.Require("container", container);
    fields.Require("buttonLogin", buttonLogin);
    fields.Require("buttonRegister", buttonRegister);
    fields.Require("buttonNoThanks", buttonNoThanks);
}

void LoginView::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("mobileLogin", _mobileLogin);
    fields.Require("desktopLogin", _desktopLogin);
}

void LoginView::OnCreate() {
    _mobileLogin.buttonLogin->onClick.Add(this, &LoginView::ShowForm);
    _mobileLogin.buttonNoThanks->onClick.Add(this, [this] { Close(onDismiss); });
    _mobileLogin.buttonContinue->onClick.Add(this, &LoginView::LogIn);
    _mobileLogin.buttonCancel->onClick.Add(this, &LoginView::ShowOffer);
    _mobileLogin.userField->onSubmit.Add(this, [this] { _mobileLogin.passField->Focus(); });
    // Submitting the password does the same as the Continue button, while submitting the name only
    // moves on to the password.
    _mobileLogin.passField->onSubmit.Add(this, &LoginView::LogIn);

    _desktopLogin.buttonLogin->onClick.Add(this, [this] { GoToPage("goToLogin", onLogin); });
    _desktopLogin.buttonRegister->onClick.Add(this, [this] { GoToPage("goToRegister", onRegister); });
    _desktopLogin.buttonNoThanks->onClick.Add(this, [this] { Close(onDismiss); });
}

void LoginView::Show() {
    BaseView::Show();
    _mobileLogin.container->SetActive(true);
    _desktopLogin.container->SetActive(false);
    ShowOffer();
}

void LoginView::ShowOffer() {
    _mobileLogin.state1->SetActive(true);
    _mobileLogin.state2->SetActive(false);
    // Going back to the offer must not leave a typed password in the field.
    _mobileLogin.passField->SetText("");
}

void LoginView::ShowForm() {
    _mobileLogin.state1->SetActive(false);
    _mobileLogin.state2->SetActive(true);
    _mobileLogin.userField->SetText("");
    AskForPassword(_mobileLogin.helpMessage);
}

// Unlocks the form that LogIn has locked and shows just the given message. The name is left in
// place, so after a failed attempt only the password has to be typed again.
void LoginView::AskForPassword(const Node* message) {
    _mobileLogin.passField->SetText("");
    SetFormUsable(true);
    for (Node* other : {_mobileLogin.helpMessage, _mobileLogin.errorMessage, _mobileLogin.unverifiedMessage}) {
        other->SetActive(other == message);
    }
}

void LoginView::SetFormUsable(bool usable) {
    _mobileLogin.userField->SetInteractable(usable);
    _mobileLogin.passField->SetInteractable(usable);
    _mobileLogin.buttonContinue->SetInteractable(usable);
    // Cancel is locked too, so the player cannot go back to the offer while an answer is pending.
    _mobileLogin.buttonCancel->SetInteractable(usable);
}

void LoginView::LogIn() {
    // The Continue button's state doubles as the sign that a login is under way, so a further
    // submit does not start a second one.
    if (!_mobileLogin.buttonContinue->interactable()) return;
    SetFormUsable(false);
    VarnelConnector::instance->Login(_mobileLogin.userField->text(), _mobileLogin.passField->text(),
                                     Bind(this, &LoginView::Login_Success),
                                     Guard(this, [this] { AskForPassword(_mobileLogin.errorMessage); }));
}

void LoginView::Login_Success() {
    VarnelConnector& connector = *VarnelConnector::instance;
    if (connector.isVerified()) {
        const Action close = Guard(this, [this] { Close(onLogin); });
        // Both results close the view: a player who is logged in is not held up because the
        // statistics could not be registered.
        connector.RegisterStats(close, close);
    } else {
        // A fresh, anonymous session takes the place of the unverified one.
        const Action askAgain = Guard(this, [this] { AskForPassword(_mobileLogin.unverifiedMessage); });
        connector.Disconnect();
        // Either answer leads back to the form, which stays locked until one arrives.
        connector.Connect(askAgain, askAgain);
    }
}

// The event is raised without a look at any answer from the page. An onLogin from here therefore
// says that the page was asked, while one from Login_Success follows a verified login.
void LoginView::GoToPage(const char* function, const Event<>& event) {
    PageCalls::Call(function, "");
    event.Raise();
}

void LoginView::Close(const Event<>& reason) {
    // The handler is attached before the animator is told to leave, so that it cannot miss the
    // state. A second Close during the animation does not attach it twice.
    StateListener::Require(*_animator, "Off").onStateEnter.AddUnique(this, &LoginView::HandleOffEntered);
    _animator->SetBool("On", false);
    reason.Raise();
}

void LoginView::HandleOffEntered(StateListener& listener) {
    // Removed after one use, or a later entry into "Off" that no Close asked for would hide the
    // view.
    listener.onStateEnter.Remove(this, &LoginView::HandleOffEntered);
    _mobileLogin.passField->SetText("");
    Hide();
}

#include "frontend/panels/login_mobile.h"

#include "engine/animation/timeline.h"
#include "engine/data/fields.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/localization/localized_text.h"
#include "framework/toolkit/format.h"
#include "online/publisher_stack/web_manager.h"

namespace Varnel {

using LoginStatus = WebManager::LoginStatus;

void LoginMobile::Page::Describe(Fields& fields, const std::string& name) {
    fields.Require(name + "Panel", panel);
    fields(name + "ToOnTimeline", toOn);
    fields(name + "ToOffTimeline", toOff);
}

void LoginMobile::Describe(Fields& fields) {
    UIRoot::Describe(fields);
    _prompt.Describe(fields, "prompt");
    fields.Require("loginButton", loginButton);
    fields.Require("skipButton", skipButton);
    _login.Describe(fields, "login");
    fields.Require("usernameField", usernameField);
    fields.Require("passwordField", passwordField);
    fields.Require("unverifiedError", unverifiedError);
    fields.Require("loginError", loginError);
    fields.Require("attemptLoginButton", attemptLoginButton);
    fields.Require("cancelButton", cancelButton);
    _changeUser.Describe(fields, "changeUser");
    fields.Require("loggedInUserName", loggedInUserName);
    fields.Require("logoutButton", logoutButton);
    fields.Require("continueAsUserButton", continueAsUserButton);
}

void LoginMobile::HandleInitialize() {
    usernameField->onValueChanged.Add(this, &LoginMobile::HandleCredentialsChanged);
    passwordField->onValueChanged.Add(this, &LoginMobile::HandleCredentialsChanged);
    usernameField->onSubmit.Add(this, [this] { passwordField->Focus(); });
    passwordField->onSubmit.Add(this, &LoginMobile::HandleAttempt);
    loginButton->onClick.Add(this, [this] { Switch(_prompt, _login); });
    skipButton->onClick.Add(this, &LoginMobile::Close);
    attemptLoginButton->onClick.Add(this, &LoginMobile::HandleAttempt);
    cancelButton->onClick.Add(this, [this] { Switch(_login, _prompt); });
    continueAsUserButton->onClick.Add(this, [this] { StartRoutine(ContinueAsUser()); });
    logoutButton->onClick.Add(this, &LoginMobile::HandleLogout);
    loggedInUserName->OnRefresh.Add(this, &LoginMobile::FillUserName);
    OnClose.Add(this, [this] { passwordField->SetText(""); });
}

void LoginMobile::HandleOpen() {
    _attempting = false;
    usernameField->SetText("");
    passwordField->SetText("");
    ShowError(nullptr);
    SetChangeUserUsable(true);
    const WebManager& web = *WebManager::Instance;
    if (!web.Connected() || web.SkipLoginPage()) return;

    const Page& first = web.UserStatus() == LoginStatus::LoggedIn ? _changeUser : _prompt;
    if (&first == &_changeUser) loggedInUserName->Refresh();
    for (const Page* page : {&_prompt, &_login, &_changeUser}) page->panel->SetActive(page == &first);
    OpenWith(first.toOn);
}

void LoginMobile::HandleClose() {
    _switching.Stop();
    CloseAfter(_prompt.panel->activeSelf() ? _prompt.toOff : _login.panel->activeSelf() ? _login.toOff : nullptr);
}

void LoginMobile::FillUserName() {
    if (WebManager::Instance->UserStatus() != LoginStatus::LoggedIn) return;
    Label& label = loggedInUserName->GetTextComponent();
    label.SetText(Utils::Format(label.text(), RichText::Escape(WebManager::Instance->UserDisplayName())));
}

void LoginMobile::HandleCredentialsChanged() {
    const bool isFilledIn = !usernameField->text().empty() && !passwordField->text().empty();
    attemptLoginButton->SetInteractable(isFilledIn && !_attempting);
}

void LoginMobile::ShowError(const Node* error) {
    for (Node* message : {loginError, unverifiedError}) message->SetActive(message == error);
    cancelButton->SetInteractable(!_attempting);
    HandleCredentialsChanged();
}

void LoginMobile::HandleAttempt() {
    if (attemptLoginButton->interactable() && !_switching) StartRoutine(AttemptLogin());
}

Routine LoginMobile::AttemptLogin() {
    _attempting = true;
    ShowError(nullptr);
    const Handle<WebManager> web = WebManager::Instance;
    co_await web->AttemptLogin(LoginStatus::NotLoggedIn, usernameField->text(), passwordField->text());
    if (web->UserStatus() == LoginStatus::LoggedIn) {
        co_await web->ConfirmUser();
        if (web->UserConfirmed()) co_return Close();
    }
    _attempting = false;
    ShowError(web->UserStatus() == LoginStatus::Unverified ? unverifiedError : loginError);
}

void LoginMobile::SetChangeUserUsable(bool usable) {
    continueAsUserButton->SetInteractable(usable);
    logoutButton->SetInteractable(usable);
}

Routine LoginMobile::ContinueAsUser() {
    SetChangeUserUsable(false);
    co_await WebManager::Instance->ConfirmUser();
    if (WebManager::Instance->UserConfirmed()) {
        Close();
    } else {
        SetChangeUserUsable(true);
    }
}

void LoginMobile::HandleLogout() {
    WebManager::Instance->LogOut();
    Switch(_changeUser, _login);
}

void LoginMobile::Switch(const Page& from, const Page& to) {
    if (!_switching && !isClosing()) _switching.Replace(this, RunSwitch(from, to));
}

Routine LoginMobile::RunSwitch(Page from, Page to) {
    const bool isAnimated = from.toOff && to.toOn;
    if (isAnimated) co_await PlayToEnd(from.toOff);
    from.panel->SetActive(false);
    to.panel->SetActive(true);
    if (isAnimated) to.toOn->Play();
}

}  // namespace Varnel

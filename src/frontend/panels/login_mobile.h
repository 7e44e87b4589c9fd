/// The panel on which a player types a name and password, goes on as the user already logged in, or skips both. It
/// does not open without a connection.
#pragma once

#include "framework/names.h"
#include "frontend/panels/ui_root.h"

class Button;
class InputField;

namespace Varnel {

class LoginMobile : public UIRoot {
public:
    void Describe(Fields& fields) override;

private:
    /// One of the three cards, with its optional animations.
    struct Page {
        Handle<Node> panel;
        Handle<Timeline> toOn;
        Handle<Timeline> toOff;

        void Describe(Fields& fields, const std::string& name);
    };

    void HandleInitialize() override;
    void HandleOpen() override;
    void HandleClose() override;

    void HandleCredentialsChanged();
    void HandleAttempt();
    void HandleLogout();
    void FillUserName();
    void ShowError(const Node* error);
    void SetChangeUserUsable(bool usable);
    void Switch(const Page& from, const Page& to);
    static Routine RunSwitch(Page from, Page to);
    Routine AttemptLogin();
    Routine ContinueAsUser();

    Page _prompt;
    Handle<Button> loginButton;
    Handle<Button> skipButton;

    Page _login;
    Handle<InputField> usernameField;
    Handle<InputField> passwordField;
    Handle<Node> unverifiedError;
    Handle<Node> loginError;
    Handle<Button> attemptLoginButton;
    Handle<Button> cancelButton;

    Page _changeUser;
    Handle<LocalizedText> loggedInUserName;
    Handle<Button> logoutButton;
    Handle<Button> continueAsUserButton;

    RoutineHandle _switching;
    bool _attempting = false;
};

}  // namespace Varnel

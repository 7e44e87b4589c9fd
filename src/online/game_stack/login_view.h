/// Offers to log in before the title screen, or to go on without an account. Its caller waits for it to hide.
#pragma once

#include "framework/views/base_view.h"

class Animator;
class Button;
class InputField;

class LoginView : public BaseView {
public:
    /// The form in two steps: the offer, then the name and password.
    struct MobileContainer {
        Handle<Node> container;
        Handle<Button> buttonLogin;
        Handle<Button> buttonNoThanks;
        Handle<Button> buttonContinue;
        Handle<Button> buttonCancel;
        Handle<InputField> userField;
        Handle<InputField> passField;
        Handle<Node> state1;
        Handle<Node> state2;
        Handle<Node> errorMessage;
        Handle<Node> unverifiedMessage;
        Handle<Node> helpMessage;

        void Describe(Fields& fields);
    };

    /// The form that leaves logging in and registering to the hosting page.
    struct DesktopContainer {
        Handle<Node> container;
        Handle<Button> buttonLogin;
        Handle<Button> buttonRegister;
        Handle<Button> buttonNoThanks;

        void Describe(Fields& fields);
    };

    Event<> onDismiss;
    Event<> onRegister;
    Event<> onLogin;

    void Show() override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void ShowOffer();
    void ShowForm();
    void SetFormUsable(bool usable);
    void LogIn();
    void Login_Success();
    void AskForPassword(const Node* message);
    void GoToPage(const char* function, const Event<>& event);
    void Close(const Event<>& reason);
    void HandleOffEntered(StateListener& listener);

    Handle<Animator> _animator;
    MobileContainer _mobileLogin;
    DesktopContainer _desktopLogin;
};

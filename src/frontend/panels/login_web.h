/// The login panel for a page that logs its users in itself. The scene says what its login and register buttons do.
#pragma once

#include "frontend/panels/ui_root.h"

class Button;

namespace Varnel::UI {

class LoginWeb : public UIRoot {
public:
    void Describe(Fields& fields) override;

private:
    void HandleInitialize() override;
    void HandleOpen() override;
    void HandleClose() override { CloseAfter(toOffTimeline); }
    Routine ConfirmUnseen();

    Handle<Button> loginButton;
    Handle<Button> registerButton;
    Handle<Button> skipButton;
    Handle<Timeline> toOnTimeline;
    Handle<Timeline> toOffTimeline;
    RoutineHandle _confirmation;
};

}  // namespace Varnel::UI

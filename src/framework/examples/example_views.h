/// Shows how views are loaded, fetched and shown. Run it with `--scene ViewExample`.
#pragma once

#include "framework/views/base_view.h"

class Button;
class Label;

namespace Ostrand::Examples::Views {

/// A message with a close button.
class SomeView : public BaseView {
public:
    using BaseView::Show;
    void Show(std::string message);
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Label> _text;
    Handle<Button> _closeButton;
};

/// Two buttons, each of which shows a message in SomeView.
class SomeOtherView : public BaseView {
public:
    void Show() override;
    void Describe(Fields& fields) override;

private:
    void HandleHelloClick();
    void HandleOtherClick();

    Handle<Button> _helloButton;
    Handle<Button> _otherButton;
};

class Startup : public Component {
private:
    void OnStart() override;
};

}  // namespace Ostrand::Examples::Views

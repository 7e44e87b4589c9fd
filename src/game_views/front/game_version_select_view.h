/// The choice of edition at the start of a run. Whoever listens hides it.
#pragma once

#include "framework/views/base_view.h"

class Button;

class GameVersionSelectView : public BaseView {
public:
    Event<> onAmbrelSelect;
    Event<> onQuessaSelect;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Button> _ambrelVersionButton;
    Handle<Button> _quessaVersionButton;
};

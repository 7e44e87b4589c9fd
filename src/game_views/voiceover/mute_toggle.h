/// A pair of buttons, one shown at a time, that switch all sound off and on and follow the game's mute state.
#pragma once

#include "engine/scene/component.h"

class Button;

class MuteToggle : public Component {
public:
    void UpdateButton(bool muted);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void HandleOnValueChanged();
    void HandleOnMute(bool muted);

    Handle<Button> _on;
    Handle<Button> _off;
    bool _ignoreEvent = false;
};

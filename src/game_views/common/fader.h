/// Dims, and keeps taps from, whatever lies behind a view. Views mount it from "Prefabs/Fader".
#pragma once

#include "engine/scene/component.h"

class Animator;

class Fader : public Component {
public:
    /// While the fader is switched off these do nothing, and it always comes back clear.
    void On();
    void Off();

    void Describe(Fields& fields) override;

private:
    Handle<Animator> _animator;
};

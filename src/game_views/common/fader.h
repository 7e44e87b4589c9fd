/// Dims, and keeps taps from, whatever lies behind a view. Views mount it from "Prefabs/Fader".
#pragma once

#include "engine/data/template.h"

class Animator;

class Fader : public Component {
public:
    /// A copy of the prefab, behind everything else under the view.
    static Fader& MountBehind(const Template& prefab, Node& view);

    /// While the fader is switched off these do nothing, and it always comes back clear.
    void On();
    void Off();

    void Describe(Fields& fields) override;

private:
    Handle<Animator> _animator;
};

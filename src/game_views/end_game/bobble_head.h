/// A figure that bobs when it is tapped, and looks put out after five taps in a row.
#pragma once

#include "engine/scene/component.h"

class Animator;

class BobbleHead : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { SetAngry(false); }

    void HandleTap();
    void HandleAnimationEnd() { SetAngry(false); }
    void SetAngry(bool angry);

    Handle<Animator> _animator;
    Handle<Node> _faceNeutral;
    Handle<Node> _faceDisappointed;

    int _tapCount = 0;
    double _tapResetTime = 0;
    bool _isAngry = false;
};

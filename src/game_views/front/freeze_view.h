/// An overlay that blocks everything behind it, and fades before it hides.
#pragma once

#include "framework/views/base_view.h"

class Animator;

class FreezeView : public BaseView {
public:
    void Hide() override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Animator> _animator;
};

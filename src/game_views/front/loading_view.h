/// The screen behind start-up and every long change. A dialog shown over it hides the emblem, whose seal would
/// otherwise ring the dialog's own.
#pragma once

#include "framework/views/base_view.h"

class LoadingView : public BaseView {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Follow(const BaseView& dialog);

    Handle<Node> _emblem;
};

/// Fades a series of logos in and out, and then closes itself. It cannot be skipped.
#pragma once

#include "engine/animation/curve.h"
#include "frontend/panels/ui_root.h"

class CanvasGroup;

namespace Varnel::UI {

class SplashSequence : public UIRoot {
public:
    void Describe(Fields& fields) override;

private:
    void HandleOpen() override;
    Routine ShowLogos();
    Routine Fade(Handle<CanvasGroup> group, float from, float to);

    Handle<CanvasGroup> mainGroup;
    std::vector<Handle<CanvasGroup>> groups;
    float groupDuration = 2;
    float fadeDuration = 0.5f;
    Curve fadeCurve{{{0, 0}, {1, 1}}};
};

}  // namespace Varnel::UI

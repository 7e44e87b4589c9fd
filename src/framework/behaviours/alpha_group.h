/// Fades everything that a camera draws on its node and below it. Widgets have CanvasGroup for this.
#pragma once

#include "engine/scene/component.h"

class Drawable;

namespace Utils {

class AlphaGroup : public Component {
public:
    /// Applied in the frame in which it changes, so a group that starts at 0 is left as it is until then.
    float alpha = 0;

    /// Collects the group's members anew.
    void UpdateRendererList();
    void Describe(Fields& fields) override;

private:
    struct RendererData {
        Handle<Drawable> renderer;
        float originalAlpha;
    };

    void OnCreate() override { UpdateRendererList(); }
    void OnLateUpdate() override;

    std::vector<RendererData> _data;
    float _lastAlpha = 0;
};

}  // namespace Utils

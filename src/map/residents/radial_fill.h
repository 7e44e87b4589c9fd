#pragma once

#include "engine/render/sprite_renderer.h"

/// A sprite of which only a slice shows, clockwise from twelve o'clock.
class RadialFill : public SpriteRenderer {
public:
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

protected:
    void OnDraw(Batch& batch, const Transform& localToPixels, Color color) override;

private:
    float _fillAmount = 1;
};

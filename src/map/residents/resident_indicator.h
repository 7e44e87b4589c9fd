#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

class Animator;
class RadialFill;
class SpriteRenderer;

/// The bubble over a waiting resident: the patience left, and the request's impact and cost.
class ResidentIndicator : public Component {
public:
    // Each lights as many icons as the value's size.
    void SetImpact(int value) { Light(_impactIcons, value); }
    void SetCost(int value) { Light(_costIcons, value); }
    /// The share of the patience that is left.
    void SetTime(float value);
    void Pause() { SetPaused(true); }
    void Unpause() { SetPaused(false); }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { SetPaused(_paused); }

private:
    using Icons = std::vector<Handle<SpriteRenderer>>;

    static void Light(const Icons& icons, int value);
    void SetPaused(bool paused);

    Handle<Animator> _animator;
    Handle<RadialFill> _imageFill;
    Gradient _fillColors;
    Icons _costIcons;
    Icons _impactIcons;
    bool _paused = false;  // The animator forgets it whenever the map is hidden.
};

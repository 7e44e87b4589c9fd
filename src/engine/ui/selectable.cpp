/*
 * Turns the hover and press flags, and whether the widget is usable, into a look that fades in
 * over time. Nothing is computed when a flag changes: each draw pass asks for the wanted look,
 * moves the current one towards it by the time since the last draw, and writes it into the canvas
 * state. Input passes leave the state alone, so hit testing sees the widget at its plain size.
 */
#include "engine/ui/selectable.h"

#include "engine/data/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/util/time.h"

namespace {

constexpr float HOVER_BRIGHTNESS = 0.96f;
constexpr float PRESS_BRIGHTNESS = 0.86f;
constexpr float DISABLED_DULLNESS = 0.85f;
/// How fast an old look decays, per second.
constexpr float LOOK_RATE = 28;
// Ends the endless decay, so that growth becomes exactly 0 and Affect can skip the scaling.
constexpr float LOOK_SETTLED = 0.004f;

float Approach(float value, float target, float share) {
    return std::abs(target - value) < LOOK_SETTLED ? target : Lerp(value, target, share);
}

}  // namespace

bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    // Starts at the widget's own node, so a CanvasGroup beside it counts too. A disabled group
    // blocks nothing.
    for (const Node* above = &node(); above; above = above->parent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable()) return false;
    }
    return true;
}

void Selectable::Affect(CanvasState& state, const Placement& placement, CanvasPass pass) {
    if (pass != CanvasPass::Draw) return;
    const double now = Time::unscaledTime();
    // Independent of the frame rate: 1/60 s gives 1 - exp(-0.47), about 0.37 of the way. The first
    // draw takes the whole step, so nothing fades in from an old look.
    const float share = _lastDrawn ? 1 - std::exp(static_cast<float>(*_lastDrawn - now) * LOOK_RATE) : 1;
    _lastDrawn = now;
    const Look wanted = WantedLook();
    _look = {Approach(_look.growth, wanted.growth, share), Approach(_look.brightness, wanted.brightness, share),
             Approach(_look.disabled, wanted.disabled, share)};

    state.tint = state.tint *
                 Color{_look.brightness, _look.brightness, _look.brightness, Lerp(1.f, _disabledAlpha, _look.disabled)};
    state.dullness = std::max(state.dullness, _look.disabled * DISABLED_DULLNESS);
    if (_look.growth == 0 || placement.rect.empty()) return;
    // A 200 by 50 widget with growth 3 gets 1 + 6 / 200 = 1.03: 3 units more at each end, 0.75
    // above and below.
    const float scale = 1 + 2 * _look.growth / std::max(placement.rect.width, placement.rect.height);
    const Vec2 middle = placement.toPixels.Apply(placement.rect.center());
    state.worldToPixels = Transform::From({middle * (1 - scale), 0}, 0, {scale, scale, 1}) * state.worldToPixels;
}

bool Selectable::Catches(Vec2 point, const Rect& rect) {
    const Vec2 reach{_reach, _reach};
    return Rect::Between(rect.min() - reach, rect.max() + reach).Contains(point);
}

void Selectable::Describe(Fields& fields) {
    fields("interactable", _interactable);
    fields("showsHover", _showsHover);
    fields("growth", _growth);
    fields("disabledAlpha", _disabledAlpha);
    fields("reach", _reach);
}

void Selectable::OnDisable() {
    // Clears the flags here so that no old hover or press shows when it is enabled again.
    _hovered = _pressed = false;
    _lastDrawn.reset();
}

Selectable::Look Selectable::WantedLook() const {
    if (!IsInteractable()) return {.disabled = 1};
    // A press dragged off the widget loses the pressed look and regains it on return.
    if (_pressed && _hovered) return {-_growth, PRESS_BRIGHTNESS};
    if (_hovered && _showsHover) return {_growth, HOVER_BRIGHTNESS};
    return {};
}

/*
 * Keeps a value within its range and the fill and knob in step with it. Pointer presses and drags
 * become a value in OnDrag and go through SetValue, which raises the event; loading and animation
 * go through SetValueWithoutNotify, which does not.
 */
#include "engine/ui/slider.h"

#include "engine/data/fields.h"
#include "engine/ui/rect_transform.h"

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after rounding and limiting: in whole numbers, going from 3 to 3.4 raises nothing.
    if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounds first, so that a fractional limit still holds: with a maximum of 2.5, 2.5 rounds to 3
    // and comes back to 2.5.
    _value = std::max(_min, std::min(_wholeNumbers ? std::round(value) : value, _max));
    if (_fill) _fill->SetAnchors({{0, 0}, {normalizedValue(), 1}});
    if (_knob) _knob->SetAnchors(Anchors::At({normalizedValue(), 0.5f}));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // Measured on the knob's parent, because the knob's anchors are shares of that rect. On a
    // track from 0 to 200 with values 0 to 10, a pointer at 50 gives 2.5.
    RectTransform& track = _knob ? *_knob->node().parent()->GetComponentInParent<RectTransform>() : widget();
    const Rect rect = track.rect();
    SetValue(Lerp(_min, _max, InverseLerp(rect.x, rect.max().x, track.PixelToLocal(event.position).x)));
}

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", _value);
    fields("min", _min);
    fields("max", _max);
    fields("wholeNumbers", _wholeNumbers);
    fields("fill", _fill);
    fields("knob", _knob);
}

void Slider::OnLoaded() {
    Selectable::OnLoaded();
    // Loaded fields are raw, so this limits the value and places the parts.
    SetValueWithoutNotify(_value);
}

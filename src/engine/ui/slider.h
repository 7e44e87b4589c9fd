/// A value chosen by dragging along a horizontal track.
#pragma once

#include "engine/ui/selectable.h"

class Slider : public Selectable, public DragHandler {
public:
    /// Raised on any change, by the player or by code.
    Event<float> onValueChanged;

    float value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const { return InverseLerp(_min, _max, _value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;
    void OnFieldAnimated() override { SetValueWithoutNotify(_value); }

protected:
    void OnLoaded() override;

private:
    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    /// The fill covers its parent up to the value. The knob travels across its own parent, which is the track.
    Handle<RectTransform> _fill;
    Handle<RectTransform> _knob;
};

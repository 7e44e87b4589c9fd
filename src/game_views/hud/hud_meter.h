/// A number on the head-up display that counts its way to each new value, with an optional bar.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

class Image;
class Label;

class HudMeter : public Component {
public:
    /// Shows the value at once.
    void Set(int value);
    /// Starts from the number on screen, so a change in the middle of a count does not make it jump.
    void CountTo(int value);
    /// Writes the same number again, in the current language.
    void Refresh() { Display(_shown); }

    void Describe(Fields& fields) override;

private:
    void Display(double value);

    Handle<Label> _text;
    Handle<Image> _fill;
    /// "{V}" stands for the plain number, and "{V_COMMA}" for the number with its thousands separated.
    std::string _format;
    /// The value that fills the bar.
    float _maximum = 100;
    /// The share of the way over time; the count lasts until its last key.
    Curve _meterCurve;

    double _shown = 0;
    RoutineHandle _count;
};

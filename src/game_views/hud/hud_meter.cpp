/*
 * Draws a number into a label, and into a bar where there is one, either at once or step by step
 * through a tween.
 */
#include "game_views/hud/hud_meter.h"

#include <cmath>

#include "engine/data/fields.h"
#include "engine/routines/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/game.h"

void HudMeter::Describe(Fields& fields) {
    fields.Require("text", _text);
    fields("fill", _fill);
    fields.Require("format", _format);
    fields("maximum", _maximum);
    fields.Require("meterCurve", _meterCurve);
}

void HudMeter::Set(int value) {
    // A count still running would otherwise overwrite the value at its next step.
    _count.Stop();
    Display(value);
}

void HudMeter::CountTo(int value) {
    const float duration = _meterCurve.duration();
    _count.Replace(this, Tween(0, duration, duration, [this, from = _shown, value](float time) {
                       // The start is captured once, while Display keeps moving _shown: from 100
                       // to 200, a curve value of 0.25 shows 125.
                       Display(from + (value - from) * Clamp01(_meterCurve.Evaluate(time)));
                   }));
}

void HudMeter::Display(double value) {
    _shown = value;
    const int number = static_cast<int>(std::nearbyint(value));
    _text->SetText(
        ReplaceAll(ReplaceAll(_format, "{V}", std::to_string(number)), "{V_COMMA}", Game::ParseCost(number, false)));
    if (_fill) _fill->SetFillAmount(static_cast<float>(value) / _maximum);
}

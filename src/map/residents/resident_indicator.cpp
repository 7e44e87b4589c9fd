/*
 * Shows a request's figures as lit and dimmed icons and its remaining time as a coloured fill, and
 * passes the paused flag on to the animator.
 */
#include "map/residents/resident_indicator.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "map/residents/radial_fill.h"

namespace {

constexpr float UNLIT_ALPHA = 0.2f;

}  // namespace

void ResidentIndicator::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("imageFill", _imageFill);
    fields("fillColors", _fillColors);
    fields("costIcons", _costIcons);
    fields("impactIcons", _impactIcons);
}

void ResidentIndicator::Light(const Icons& icons, int value) {
    // The sign is dropped: with three icons, 2 and -2 both give alphas of 1, 1 and 0.2.
    int lit = std::abs(value);
    for (const auto& icon : icons) icon->SetColor(icon->color().WithAlpha(lit-- > 0 ? 1 : UNLIT_ALPHA));
}

void ResidentIndicator::SetTime(float value) {
    _imageFill->SetFillAmount(value);
    _imageFill->SetColor(_fillColors.Evaluate(value));
}

void ResidentIndicator::SetPaused(bool paused) {
    _paused = paused;
    _animator->SetBool("Paused", paused);
}

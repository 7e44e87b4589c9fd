/*
 * Bends even progress by the chosen formula. ApplyEase settles both ends itself, so the formulas
 * only see values between 0 and 1. OutCubic and OutBack run their In shape backwards, as 1 - f(1 -
 * t).
 */
#include "engine/animation/easing.h"

#include "engine/util/math.h"

namespace {

float Cube(float t) { return t * t * t; }

float Back(float t) {
    constexpr float PULL = 1.7f;
    // Negative at first: 0.5 gives 0.25 * (1.35 - 1.7), about -0.09.
    return t * t * ((PULL + 1) * t - PULL);
}

// A fall that takes half the time, then two ever lower hops.
float Bounce(float t) {
    // The height is how far a hop dips below 1: midway through the first, at 0.66, the result is
    // 0.84.
    const auto hop = [t](float start, float end, float height) {
        const float along = (t - start) / (end - start);
        return 1 - 4 * height * along * (1 - along);
    };
    return t < 0.5f ? 4 * t * t : t < 0.82f ? hop(0.5f, 0.82f, 0.16f) : hop(0.82f, 1, 0.04f);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return (1 - std::cos(t * PI)) / 2;
        case Ease::InCubic: return Cube(t);
        case Ease::OutCubic: return 1 - Cube(1 - t);
        case Ease::InOutCubic: return t < 0.5f ? 4 * Cube(t) : 1 - 4 * Cube(1 - t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(1 - t);
        case Ease::OutBounce: return Bounce(t);
        // The cosine swings past the goal while the cube shrinks the swing: 0.2 gives 1 + 0.512.
        case Ease::OutElastic: return 1 - Cube(1 - t) * std::cos(t * 5 * PI);
    }
    return t;
}

/*
 * Sums frame times to find how far to ease; a duration of zero or less goes straight to `to`.
 */
#include "engine/routines/tween.h"

#include "engine/util/math.h"
#include "engine/util/time.h"

Routine Tween(float from, float to, float duration, std::function<void(float)> apply, Ease ease) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::deltaTime()) {
        apply(LerpUnclamped(from, to, ApplyEase(ease, elapsed / duration)));
        co_await NextFrame();
    }
    apply(to);
}

#pragma once

#include "engine/animation/easing.h"
#include "engine/routines/routine.h"

/// Calls `apply` once a frame with a value that moves from one number to the other: at once with `from`, and last
/// with exactly `to`.
Routine Tween(float from, float to, float duration, std::function<void(float)> apply, Ease ease = Ease::Linear);

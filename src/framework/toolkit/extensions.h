/// Small additions to the built-in number types.
#pragma once

namespace Extensions {

/// Carries a value from one range to another, without clamping. `inMin` and `inMax` must differ.
constexpr float Map(float value, float inMin, float inMax, float outMin, float outMax) {
    return (value - inMin) / (inMax - inMin) * (outMax - outMin) + outMin;
}

}  // namespace Extensions

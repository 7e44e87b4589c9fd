// Rescaling of values between ranges, for Utils::Util.
#include "framework/toolkit/util.h"

#include <algorithm>

#include "framework/toolkit/extensions.h"

namespace Utils::Util {

float Scale(float value, float min, float max, float min2, float max2) {
    return Extensions::Map(value, min, max, min2, max2);
}

// Clamps the result, not the input, and sorts the target bounds first because min2 may be the
// larger one, as in a fade from 1 to 0.
float ScaleClamp(float value, float min, float max, float min2, float max2) {
    return std::clamp(Scale(value, min, max, min2, max2), std::min(min2, max2), std::max(min2, max2));
}

}  // namespace Utils::Util

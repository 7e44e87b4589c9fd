/*
 * Converts floats to ints without overflow, and builds, measures and inverts the affine maps of
 * Transform.
 */
#include "engine/util/math.h"

#include <limits>

namespace {

int ToInt(float whole) {
    using Limits = std::numeric_limits<int>;
    // NaN is answered first because no clamp would catch it. The limits are doubles since a float
    // cannot hold 2147483647 and would round it up to a value that no int can take.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }
int FloorToInt(float value) { return ToInt(std::floor(value)); }

Transform Transform::From(Vec3 position, float rotation, Vec3 scale) {
    if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position, scale.z};
    const float sine = std::sin(Radians(rotation));
    const float cosine = std::cos(Radians(rotation));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position, scale.z};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.center());
    // The absolute values add up how far each half side reaches, however the axes are turned or
    // mirrored: a 4 by 2 rectangle turned by 90 degrees reaches 1 sideways and 2 upwards.
    const Vec2 reach = Vec2{std::abs(xAxis.x), std::abs(xAxis.y)} * (rect.width / 2) +
                       Vec2{std::abs(yAxis.x), std::abs(yAxis.y)} * (rect.height / 2);
    return Rect::Between(center - reach, center + reach);
}

Transform Transform::Inverse() const {
    const auto reciprocal = [](float value) { return std::abs(value) > 1e-20f ? 1 / value : 0.f; };
    const float factor = reciprocal(Cross(xAxis, yAxis));
    Transform inverse{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}, reciprocal(zScale)};
    // The origin is still zero here, so this call applies just the inverted axes and depth scale.
    inverse.origin = -inverse.ApplyWithDepth(origin);
    return inverse;
}

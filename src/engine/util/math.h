#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Plane geometry and colours. Y points up, angles are degrees anticlockwise, and z is only a drawing depth.

inline constexpr float PI = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (PI / 180); }
constexpr float Degrees(float radians) { return radians * (180 / PI); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// To the nearest whole number, halves to the even neighbour; saturates, and gives 0 for NaN.
int RoundToInt(float value);
int FloorToInt(float value);

/// The nearest value that an int can hold.
constexpr int Saturate(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }
constexpr int SaturatingAdd(int a, int b) { return Saturate(int64_t{a} + b); }

/// Steps towards the target by at most maxStep, never past it.
constexpr float MoveTowards(float value, float target, float maxStep) {
    return value < target ? std::min(value + maxStep, target) : std::max(value - maxStep, target);
}

/// Where the value lies between the two, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::sqrt(x * x + y * y); }
    /// Zero for a vector too short to have a direction.
    Vec2 normalized() const { return length() > 1e-5f ? *this / length() : Vec2(); }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (b - a).length(); }
inline Vec2 MoveTowards(Vec2 point, Vec2 target, float maxStep) {
    const float distance = Distance(point, target);
    return distance <= maxStep || distance == 0 ? target : point + (target - point) * (maxStep / distance);
}

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 point, float z) : x(point.x), y(point.y), z(z) {}

    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec3&) const = default;
};

/// An upright rectangle given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    constexpr Rect Intersection(const Rect& other) const {
        return Between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(max().x, other.max().x), std::min(max().y, other.max().y)});
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Channels from 0 to 1, not premultiplied. Opaque white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

/// An affine map of the plane, with a separate offset and scale for depth.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec3 origin;
    float zScale = 1;

    static Transform From(Vec3 position, float rotation, Vec3 scale);

    constexpr Vec2 ApplyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToDirection(point) + origin.xy(); }
    constexpr Vec3 ApplyWithDepth(Vec3 point) const { return {Apply(point.xy()), origin.z + point.z * zScale}; }
    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;

    /// A collapsed map has no inverse, and gives one that takes everything to zero.
    Transform Inverse() const;
    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis), ApplyWithDepth(inner.origin),
                zScale * inner.zScale};
    }
};

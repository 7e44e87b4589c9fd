/// The small values that place a widget, and how data files spell them.
#pragma once

#include "engine/util/math.h"

struct FieldText;

enum class Axis { X, Y };

constexpr float& Along(Vec2& vector, Axis axis) { return axis == Axis::X ? vector.x : vector.y; }
constexpr float Along(const Vec2& vector, Axis axis) { return axis == Axis::X ? vector.x : vector.y; }
constexpr Axis Across(Axis axis) { return axis == Axis::X ? Axis::Y : Axis::X; }

/// A point of a box, from (0, 0) at the bottom left to (1, 1): "center", "top", "bottom-left"... or "x,y".
struct Alignment {
    Vec2 point{0.5f, 0.5f};
};

/// The part of its parent that a widget holds on to. It stretches along an axis on which the two corners differ.
/// An Alignment, "stretch", "stretch-top" (likewise -bottom, -left, -right), "stretch-x", "stretch-y" or "x,y,x,y".
struct Anchors {
    Vec2 min{0, 0};
    Vec2 max{1, 1};

    static constexpr Anchors At(Vec2 point) { return {point, point}; }

    constexpr bool Stretches(Axis axis) const { return Along(min, axis) != Along(max, axis); }
    bool operator==(const Anchors&) const = default;
};

/// Room kept at the sides of a box: "all", "horizontal,vertical" or "left,top,right,bottom".
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Vec2 total() const { return {left + right, top + bottom}; }
    constexpr Rect Inside(const Rect& rect) const {
        return Rect::Between(rect.min() + Vec2{left, bottom}, rect.max() - Vec2{right, top});
    }
};

void ParseField(const FieldText& field, Alignment& value);
void ParseField(const FieldText& field, Anchors& value);
void ParseField(const FieldText& field, Insets& value);

#pragma once

#include <vector>

#include "engine/animation/easing.h"
#include "engine/util/math.h"

struct FieldText;

/// A value over time: keys in time order, held level before the first and after the last.
template <class Value>
struct Keyframes {
    struct Key {
        float time = 0;
        Value value{};
        Ease ease = Ease::Linear;  // Of the way to this key from the one before.
    };

    std::vector<Key> keys;

    /// The time of the last key.
    float duration() const { return keys.empty() ? 0 : keys.back().time; }

    Value Evaluate(float time) const {
        if (keys.empty()) return {};
        size_t next = 0;
        while (next < keys.size() && keys[next].time <= time) ++next;
        if (next == 0 || next == keys.size()) return keys[next == 0 ? 0 : next - 1].value;
        const Key& from = keys[next - 1];
        const Key& to = keys[next];
        return LerpUnclamped(from.value, to.value, ApplyEase(to.ease, InverseLerp(from.time, to.time, time)));
    }
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

/// "time,value" pairs, each optionally followed by its easing: "0,0 0.3,1 outBack".
void ParseField(const FieldText& field, Curve& curve);
/// "0: #ffffff; 0.5: @gold; 1: @red 0"
void ParseField(const FieldText& field, Gradient& gradient);

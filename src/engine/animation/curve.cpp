/*
 * Reads keyframes from text. Both readers drop the old keys, cut the text into pieces and hand
 * these to Append, which checks form and time order before it adds a key.
 */
#include "engine/animation/curve.h"

#include "engine/data/fields.h"

namespace {

template <class Value>
void Append(Keyframes<Value>& frames, const FieldText& key, char separator) {
    const auto halves = Split(key.text, separator);
    if (halves.size() != 2) key.Fail(std::string("time") + separator + "value");
    typename Keyframes<Value>::Key parsed;
    ParseField(key.With(Trim(halves[0])), parsed.time);
    ParseField(key.With(Trim(halves[1])), parsed.value);
    // Equal times pass and make a jump: "0,0 1,0 1,5" holds 0 until time 1 and is 5 from there on.
    if (!frames.keys.empty() && parsed.time < frames.duration()) key.Fail("keys in time order");
    frames.keys.push_back(parsed);
}

}  // namespace

void ParseField(const FieldText& field, Curve& curve) {
    curve.keys.clear();
    for (std::string_view word : SplitWords(field.text)) {
        // The first word must be a key, so a leading easing fails in Append instead of reaching
        // back() on an empty list.
        if (curve.keys.empty() || Contains(word, ",")) {
            Append(curve, field.With(word), ',');
        } else {
            ParseField(field.With(word), curve.keys.back().ease);
        }
    }
}

void ParseField(const FieldText& field, Gradient& gradient) {
    gradient.keys.clear();
    for (std::string_view key : SplitWords(Trim(field.text), ";")) Append(gradient, field.With(key), ':');
}

/*
 * Reads keyframed tracks and timed calls from text and samples them at a given time. A key keeps
 * its value as text and, where possible, as numbers; the ClipPlayer later judges whether the
 * property can take it. KeyAt and Sample count on Describe having refused tracks that are empty or
 * out of order.
 */
#include "engine/animation/clip.h"

#include "engine/data/fields.h"

namespace {

std::vector<float> NumbersOf(const FieldText& value) {
    if (value.text == "true" || value.text == "false") return {value.text == "true" ? 1.f : 0.f};
    if (value.text.starts_with('#')) {
        Color color;
        ParseField(value, color);
        return {color.r, color.g, color.b, color.a};
    }
    std::vector<float> numbers;
    for (std::string_view word : SplitWords(value.text, ", ")) {
        const auto number = ParseFloat(word);
        // Not an error here: an empty result marks a value that is only text.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

Clip::Key ParseKey(const FieldText& field) {
    const size_t colon = field.text.find(':');
    if (colon == field.text.npos) field.Fail("a key such as '0.5: 1 out'");
    Clip::Key key;
    ParseField(field.With(Trim(field.text.substr(0, colon))), key.time);

    std::string_view value = Trim(field.text.substr(colon + 1));
    const size_t space = value.rfind(' ');
    // Only a last word that begins with a letter is an easing, so '1 2' stays a value of two
    // numbers, while '1 out' is split.
    if (space != value.npos && std::isalpha(static_cast<unsigned char>(value[space + 1]))) {
        ParseField(field.With(value.substr(space + 1)), key.ease);
        value = Trim(value.substr(0, space));
    }
    key.text = value;
    key.numbers = NumbersOf(field.With(value));
    return key;
}

}  // namespace

void Clip::Track::Describe(Fields& fields) {
    origin = fields.origin();
    std::string text;
    fields("node", node);
    fields.Require("property", property);
    fields.Require("keys", text);
    fields("relative", relative);
    fields("mounted", mounted);

    for (std::string_view key : SplitWords(Trim(text), ";")) keys.push_back(ParseKey({key, origin}));
    if (keys.empty()) fields.Fail("there are no keys");
    // Equal times pass. KeyAt then settles on the later key, which makes the value jump.
    if (!std::is_sorted(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; })) {
        fields.Fail("the keys are not in time order");
    }
}

size_t Clip::Track::KeyAt(float time) const {
    size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= time) ++index;
    return index;
}

float Clip::Track::Sample(float time, size_t channel) const {
    const auto valueOf = [&](const Key& key) { return key.numbers[std::min(channel, key.numbers.size() - 1)]; };
    const size_t index = KeyAt(time);
    const Key& from = keys[index];
    if (index + 1 == keys.size()) return valueOf(from);
    const Key& to = keys[index + 1];
    // The easing is that of the key being approached. From 0 at time 0 to 10 at time 2, a linear
    // key gives 2.5 at time 0.5.
    return LerpUnclamped(valueOf(from), valueOf(to), ApplyEase(to.ease, InverseLerp(from.time, to.time, time)));
}

void Clip::Call::Describe(Fields& fields) {
    origin = fields.origin();
    fields("time", time);
    fields("node", node);
    fields.Require("name", name);
    fields("argument", argument);
}

void Clip::Describe(Fields& fields) {
    fields("Track", tracks);
    fields("Call", calls);
    fields("loop", loop);
    for (const Track& track : tracks) duration = std::max(duration, track.keys.back().time);
    for (const Call& call : calls) duration = std::max(duration, call.time);
    // The last key or call sets the length unless the data gives one.
    fields("duration", duration);
}

float Clip::LocalTime(float elapsed) const {
    // After 2.5 seconds a 2-second clip is at 0.5 if it loops, else at 2. A zero duration must not
    // reach fmod, which would return NaN.
    return loop && duration > 0 ? std::fmod(elapsed, duration) : std::min(elapsed, duration);
}

/*
 * Reads the values that place a widget from the text of a field, by name or as numbers. Anchors
 * try their own names, then four numbers, and leave the rest to the parser of Alignment, whose
 * single point becomes anchors that do not stretch.
 */
#include "engine/ui/anchors.h"

#include "engine/data/fields.h"

namespace {

constexpr std::pair<std::string_view, Vec2> POINTS[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

constexpr std::pair<std::string_view, Anchors> STRETCHES[] = {
    {"stretch", {{0, 0}, {1, 1}}},         {"stretch-top", {{0, 1}, {1, 1}}},   {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},    {"stretch-right", {{1, 0}, {1, 1}}}, {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
};

}  // namespace

void ParseField(const FieldText& field, Alignment& value) {
    for (const auto& [name, point] : POINTS) {
        if (name != field.text) continue;
        value.point = point;
        return;
    }
    if (!Contains(field.text, ",")) field.Fail("a place such as center, top or bottom-left");
    ParseField(field, value.point);
}

void ParseField(const FieldText& field, Anchors& value) {
    for (const auto& [name, anchors] : STRETCHES) {
        if (name != field.text) continue;
        value = anchors;
        return;
    }
    // "0,1" has two parts, so it passes on to Alignment below and becomes a point.
    if (Split(field.text, ',').size() == 4) {
        const std::vector<float> numbers = field.Numbers(4, 4);
        value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
        return;
    }
    Alignment alignment;
    ParseField(field, alignment);
    value = Anchors::At(alignment.point);
}

void ParseField(const FieldText& field, Insets& value) {
    const std::vector<float> numbers = field.Numbers(1, 4);
    const size_t count = numbers.size();
    if (count == 3) field.Fail("1, 2 or 4 numbers");
    // The remainder repeats a short list: "8" goes to all sides, and "8,4" gives left and right 8,
    // top and bottom 4. Three numbers would wrap round to give the bottom the left's value, hence
    // the check above.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

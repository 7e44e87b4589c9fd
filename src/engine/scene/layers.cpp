/*
 * Maps layer names to slots of one shared table, where a new name takes the first empty slot.
 * "Default" holds slot 0, so the next new name gets index 1 and bit 2.
 */
#include "engine/scene/layers.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    for (std::string& known : Names()) {
        if (known.empty()) known = name;
        if (known == name) return;
        ++_index;
    }
    throw std::length_error("There is no room for another layer: " + std::string(name));
}

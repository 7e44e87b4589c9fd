#include "game/components.h"

#include "engine/data/component_registry.h"

void RegisterGameComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each family.
}

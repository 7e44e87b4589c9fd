#include "game/states/components.h"

#include "engine/data/component_registry.h"

void RegisterGameStateComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each family.
}

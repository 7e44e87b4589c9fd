#include "online/game_stack/components.h"

#include "engine/data/component_registry.h"

void RegisterGameStackComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each family.
}

#include "game_views/components.h"

#include "engine/data/component_registry.h"

void RegisterGameViewComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each family.
}

#include "engine/components.h"

#include "engine/data/component_registry.h"

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each family.
}

#include "framework/components.h"

#include "engine/data/component_registry.h"

void RegisterFrameworkComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each family.
}

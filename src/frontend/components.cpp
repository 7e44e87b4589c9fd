#include "frontend/components.h"

#include "engine/data/component_registry.h"

void RegisterFrontendComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each family.
}

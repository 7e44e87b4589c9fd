#include "map/components.h"

#include "engine/data/component_registry.h"

void RegisterMapComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each family.
}

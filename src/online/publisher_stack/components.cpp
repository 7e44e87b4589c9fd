#include "online/publisher_stack/components.h"

#include "engine/data/component_registry.h"

void RegisterPublisherStackComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each family.
}

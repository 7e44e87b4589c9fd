/*
 * Hands the one ComponentRegistry to each layer's registration function in turn, the framework's
 * first and the frontend's last. Both the desktop and the web entry point call it between
 * constructing the Engine and loading the first scene.
 */
#include "app/components.h"

#include "engine/data/component_registry.h"
#include "framework/components.h"
#include "frontend/components.h"
#include "game/components.h"
#include "game/states/components.h"
#include "game_views/components.h"
#include "map/components.h"
#include "online/game_stack/components.h"
#include "online/publisher_stack/components.h"

void RegisterAllComponents() {
    ComponentRegistry& registry = ComponentRegistry::Get();
    RegisterFrameworkComponents(registry);
    RegisterGameComponents(registry);
    RegisterMapComponents(registry);
    RegisterGameStackComponents(registry);
    RegisterGameViewComponents(registry);
    RegisterGameStateComponents(registry);
    RegisterPublisherStackComponents(registry);
    RegisterFrontendComponents(registry);
}

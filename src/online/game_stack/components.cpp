/*
 * Adds the two connectors, the save manager and the two views to the registry that the caller
 * passes in, and keeps no state itself.
 */
#include "online/game_stack/components.h"

#include "engine/data/component_registry.h"
#include "online/game_stack/disconnection_view.h"
#include "online/game_stack/login_view.h"
#include "online/game_stack/plexa_connector.h"
#include "online/game_stack/save_manager.h"
#include "online/game_stack/varnel_connector.h"

void RegisterGameStackComponents(ComponentRegistry& registry) {
    registry.Add<VarnelConnector, PlexaConnector, SaveManager>();
    registry.Add<LoginView, DisconnectionView>();
}

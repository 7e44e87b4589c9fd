/*
 * Adds the publisher stack's four components to the registry, which has to happen before anything
 * asks for them there; one keeps its class name, the others get names of their own.
 */
#include "online/publisher_stack/components.h"

#include "engine/data/component_registry.h"
#include "online/publisher_stack/plexa_connector.h"
#include "online/publisher_stack/save_manager.h"
#include "online/publisher_stack/varnel_connector.h"
#include "online/publisher_stack/web_manager.h"

void RegisterPublisherStackComponents(ComponentRegistry& registry) {
    registry.Add<WebManager>();
    // The game has classes of these names too.
    registry.AddAs<Varnel::VarnelConnector>("PublisherConnector");
    registry.AddAs<Varnel::PlexaConnector>("PublisherPageBridge");
    registry.AddAs<Varnel::SaveManager>("PublisherSaveManager");
}

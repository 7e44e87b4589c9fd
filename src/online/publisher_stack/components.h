/*
 * Offers the one call that registers the publisher stack's components.
 */
#pragma once

class ComponentRegistry;

void RegisterPublisherStackComponents(ComponentRegistry& registry);

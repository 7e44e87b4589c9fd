/*
 * Declares the one call that registers the map's components.
 */
#pragma once

class ComponentRegistry;

void RegisterMapComponents(ComponentRegistry& registry);

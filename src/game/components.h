/*
 * Declares the call that adds the game's components to a registry.
 */
#pragma once

class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);

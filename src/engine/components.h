/*
 * Declares the call that registers the engine's components by name.
 */
#pragma once

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

/*
 * Declares the call that registers the components of the game states.
 */
#pragma once

class ComponentRegistry;

void RegisterGameStateComponents(ComponentRegistry& registry);

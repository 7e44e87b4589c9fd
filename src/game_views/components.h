/*
 * Declares the single call that registers the game's view components.
 */
#pragma once

class ComponentRegistry;

void RegisterGameViewComponents(ComponentRegistry& registry);

/*
 * Declares the one function that registers this folder's components.
 */
#pragma once

class ComponentRegistry;

void RegisterGameStackComponents(ComponentRegistry& registry);

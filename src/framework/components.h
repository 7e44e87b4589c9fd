/*
 * Declares the one call that fills a registry with the framework's components.
 */
#pragma once

class ComponentRegistry;

void RegisterFrameworkComponents(ComponentRegistry& registry);

#pragma once

class ComponentRegistry;

void RegisterFrontendComponents(ComponentRegistry& registry);

/*
 * Adds and looks up factories in whichever table the caller passes.
 */
#include "engine/data/component_registry.h"

void ComponentRegistry::Register(Factories& factories, const std::string& name, Factory factory) {
    // emplace keeps an existing entry, so repeating the same registration is harmless, while a
    // different factory under that name throws.
    if (factories.emplace(name, factory).first->second != factory) {
        throw std::logic_error("Two components are registered as " + name);
    }
}

std::unique_ptr<Component> ComponentRegistry::Create(const Factories& factories, std::string_view name) {
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second();
}

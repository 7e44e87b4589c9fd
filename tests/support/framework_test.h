#pragma once

#include "engine/data/component_registry.h"
#include "engine/data/template.h"
#include "framework/components.h"
#include "framework/localization/language_manager.h"
#include "support/engine_test.h"

/// An engine with the framework's services running, in English, on the game's real texts and glossaries.
class FrameworkTest : public EngineTest {
protected:
    /// A fixture of a higher layer passes RegisterAllComponents.
    explicit FrameworkTest(void (*registerComponents)() = [] {
        RegisterFrameworkComponents(ComponentRegistry::Get());
    }) {
        registerComponents();
        _services = &Template::Require("Prefabs/framework")->Instantiate();
    }

    void UseLanguage(std::string_view code) {
        LanguageManager::Instance->ChangeLanguage(*LanguageManager::Instance->FindLanguage(code));
    }

    /// For a test that sets up services of its own.
    void RemoveServices() { _services->DestroyImmediate(); }

private:
    Handle<Node> _services;
};

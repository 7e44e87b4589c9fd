#include "framework/components.h"

#include "engine/data/component_registry.h"
#include "framework/analytics/analytics.h"
#include "framework/audio/play_sfx_on_enable.h"
#include "framework/audio/sfx_cacher.h"
#include "framework/behaviours/pointer_listeners.h"
#include "framework/glossary/glossary_manager.h"
#include "framework/localization/language_manager.h"
#include "framework/macros/macro_manager.h"
#include "framework/toolkit/optimizer.h"
#include "framework/views/view_manager.h"

void RegisterFrameworkComponents(ComponentRegistry& registry) {
    registry.Add<Analytics, GlossaryManager, LanguageManager, MacroManager, Utils::Optimizer, ViewManager>();
    registry.Add<PlaySFXOnEnable, SFXCacher>();
    registry.Add<PointerListeners>();
}

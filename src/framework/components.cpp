/*
 * Enters the framework's component types, its examples included, in the registry that the caller
 * passes in. The types are template arguments, so each needs its full header above, and a type
 * that is renamed or removed fails to compile here. A new component of the framework needs both
 * its include and an entry in one of the lists.
 */
#include "framework/components.h"

#include "engine/data/component_registry.h"
#include "framework/analytics/analytics.h"
#include "framework/audio/play_sfx_on_enable.h"
#include "framework/audio/sfx_cacher.h"
#include "framework/behaviours/alpha_group.h"
#include "framework/behaviours/pointer_listeners.h"
#include "framework/behaviours/prefab_spawners.h"
#include "framework/behaviours/setup_behaviours.h"
#include "framework/behaviours/texture_switcher.h"
#include "framework/behaviours/ui_sounds.h"
#include "framework/console/command_console.h"
#include "framework/console/fps_histogram.h"
#include "framework/examples/example_commands.h"
#include "framework/examples/example_data.h"
#include "framework/examples/example_views.h"
#include "framework/glossary/glossary_manager.h"
#include "framework/glossary/glossed_text.h"
#include "framework/localization/language_controls.h"
#include "framework/localization/language_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localized_text.h"
#include "framework/macros/macro_manager.h"
#include "framework/toolkit/optimizer.h"
#include "framework/views/view_manager.h"

// The using directives stay inside the function, so the names of both namespaces are merged for
// these lists only.
void RegisterFrameworkComponents(ComponentRegistry& registry) {
    using namespace Ostrand;
    using namespace Utils;

    registry.Add<Analytics, GlossaryManager, LanguageManager, MacroManager, Optimizer, ViewManager>();
    registry.Add<LocalizedText, GlossedText, Varnel::LanguageSlider, Varnel::LanguageToggleButton>();
    registry.Add<Localization::LocalizationManager, Localization::LocalizationText>();
    registry.Add<PlaySFXOnEnable, SFXCacher>();
    registry.Add<AlphaGroup, PointerListeners, PrefabListSpawner, PrefabSpawner, TextureSwitcher, UISounds>();
    // RemoveButtonHighlight is found through the directive for Utils; DeleteChildren and
    // EnableIfMobile are in the global namespace.
    registry.Add<Ostrand::Util::ActivateOnAwake, DeleteChildren, EnableIfMobile, RemoveButtonHighlight>();
    registry.Add<Console::CommandConsole, Ostrand::Util::FPSHistogram>();
    // Here CommandConsole only qualifies ExampleCommands; the console component itself is
    // Console::CommandConsole, one line up.
    registry.Add<Examples::Commands, Examples::CommandConsole::ExampleCommands>();
    registry.Add<Examples::ProbabilityList::ProbabilityListExample, Examples::StringSearch::StringSearchExample>();
    registry.Add<Zo::Utilities::Note>();
    registry.Add<Examples::Views::SomeView, Examples::Views::SomeOtherView>();
    // Goes in under the name given here, not under that of its type.
    registry.AddAs<Examples::Views::Startup>("ExampleStartup");
}

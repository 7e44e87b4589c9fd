/*
 * Plays a voice-over at a click, and hides a node while the current language is not among its
 * supported ones.
 */
#include "frontend/voiceover/vo_button.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/localization/language_manager.h"
#include "frontend/voiceover/vo_source.h"

namespace Varnel {

void VOButton::OnCreate() {
    const Handle<Button> button = GetComponent<Button>();
    const Handle<VOSource> source = GetComponent<VOSource>();
    if (!button || !source) throw DataError(description() + " needs a Button and a VOSource beside it");
    button->onClick.Add(this, [source] { source->Play(); });
}

void VOButtonContainer::Describe(Fields& fields) { fields("supportedLanguages", supportedLanguages); }

void VOButtonContainer::OnStart() {
    LanguageManager::Instance->OnLanguageChanged.Add(this, &VOButtonContainer::Refresh);
    Refresh();
    isInitialized = true;
}

void VOButtonContainer::OnEnable() {
    // Enabling can come before OnStart, which makes the first refresh itself.
    if (isInitialized) Refresh();
}

void VOButtonContainer::Refresh() {
    // Languages are compared by address, so the list must hold the language manager's own objects
    // and not equal copies. An empty list hides the node.
    const auto isCurrent = [](const auto& language) { return language.get() == &LanguageManager::Instance->Current(); };
    node().SetActive(std::any_of(supportedLanguages.begin(), supportedLanguages.end(), isCurrent));
}

}  // namespace Varnel

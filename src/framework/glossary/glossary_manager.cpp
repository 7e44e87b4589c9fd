/*
 * Follows the current language by picking the glossary with the same language code from those in
 * the data. It uses LanguageManager as soon as it is created, so that instance has to be claimed
 * earlier.
 */
#include "framework/glossary/glossary_manager.h"

#include "engine/data/fields.h"
#include "framework/localization/language_manager.h"
#include "framework/toolkit/singleton.h"

namespace Varnel {

void GlossaryManager::Describe(Fields& fields) {
    fields("availableGlossaries", availableGlossaries);
    fields("linksEnabled", linksEnabled);
}

void GlossaryManager::OnCreate() {
    if (!ClaimInstance(Instance, this)) return;
    LanguageManager::Instance->OnLanguageChanged.Add(this, &GlossaryManager::HandleLanguageChanged);
    // The event reports later changes only, so the language already in force is handled by hand.
    HandleLanguageChanged(LanguageManager::Instance->Current());
}

void GlossaryManager::SetLinksEnabled(bool enabled) {
    // Stored before the event, because GlossedText's handler ignores the argument and asks
    // LinksEnabled instead.
    linksEnabled = enabled;
    OnLinksToggled.Raise(enabled);
}

void GlossaryManager::HandleLanguageChanged(const LocalizationLanguage& language) {
    const auto match = std::find_if(availableGlossaries.begin(), availableGlossaries.end(), [&](const auto& glossary) {
        return glossary->languageCode() == language.languageCode();
    });
    currentGlossary = match == availableGlossaries.end() ? nullptr : *match;
}

}  // namespace Varnel

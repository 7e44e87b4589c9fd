/*
 * Keeps the current language and a static weak pointer to the last one chosen. The static outlives
 * the component, so a new manager takes the choice up again if that language object still exists,
 * and otherwise stays with the one from its data.
 */
#include "framework/localization/language_manager.h"

#include "engine/data/fields.h"
#include "framework/toolkit/singleton.h"

namespace Ostrand::Localization {

void LanguageManager::Describe(Fields& fields) {
    fields.Require("currentLanguage", m_currentLanguage);
    fields("availableLanguages", m_availableLanguages);
}

void LanguageManager::OnCreate() {
    if (!ClaimInstance(Instance, this)) return;
    if (auto chosen = _lastChosen.lock()) m_currentLanguage = std::move(chosen);
}

LocalizationLanguage* LanguageManager::FindLanguage(std::string_view code) const {
    const LanguageCode wanted{std::string(code)};
    for (const auto& language : m_availableLanguages) {
        if (language->languageCode() == wanted) return language.get();
    }
    return nullptr;
}

void LanguageManager::ChangeLanguage(LocalizationLanguage& language) {
    // Stored before the event so that listeners calling Current get the new language. The language
    // must already be owned by a shared_ptr, or shared_from_this throws.
    _lastChosen = m_currentLanguage = language.shared_from_this();
    OnLanguageChanged.Raise(language);
}

}  // namespace Ostrand::Localization

/// Holds the current language and announces changes. The player's choice carries over when the scene is rebuilt.
#pragma once

#include "engine/scene/component.h"
#include "framework/localization/localization_language.h"
#include "framework/toolkit/format.h"

namespace Ostrand::Localization {

class LanguageManager : public Component {
public:
    static inline Handle<LanguageManager> Instance;

    Event<LocalizationLanguage&> OnLanguageChanged;

    LocalizationLanguage& Current() const { return *m_currentLanguage; }
    const std::vector<std::shared_ptr<LocalizationLanguage>>& GetAvailableLanguages() const {
        return m_availableLanguages;
    }
    /// The available language with this code, or null.
    LocalizationLanguage* FindLanguage(std::string_view code) const;

    /// Raises OnLanguageChanged even if the language is the current one.
    void ChangeLanguage(LocalizationLanguage& language);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    static inline std::weak_ptr<LocalizationLanguage> _lastChosen;

    std::shared_ptr<LocalizationLanguage> m_currentLanguage;
    std::vector<std::shared_ptr<LocalizationLanguage>> m_availableLanguages;
};

}  // namespace Ostrand::Localization

/// The current language's text for the key.
inline std::string Localize(std::string_view key) { return LanguageManager::Instance->Current().Get(key); }

/// The same, with its {0}, {1}, ... filled in.
template <class... Arguments>
std::string Localize(std::string_view key, const Arguments&... arguments) {
    return Utils::Format(Localize(key), arguments...);
}

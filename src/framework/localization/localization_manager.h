/// Plain string tables in XML, without hooks or language changes, and a label that shows one of their texts:
///
///     <language name="English" code="en"><text id="Hello">Hello!</text></language>
#pragma once

#include <map>
#include <optional>

#include "engine/scene/component.h"
#include "framework/localization/localization_key.h"

namespace Ostrand::Localization {

class LocalizationManager : public Component {
public:
    struct Language {
        std::string name;
        std::string code;
        std::map<std::string, std::string, std::less<>> strings;
    };

    static inline Handle<LocalizationManager> instance;

    /// Replaces the table, unless the text is empty. Throws DataError for a malformed one.
    void LoadFile(std::string xml);

    bool isInitialized() const { return _language.has_value(); }
    bool HasKey(std::string_view key) const { return _language && _language->strings.contains(key); }
    bool HasKey(const LocalizationKeyClassic& key) const { return HasKey(key.value); }
    /// The key itself when the table lacks it, and nothing when there is no table.
    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<std::string> GetString(const LocalizationKeyClassic& key) const { return GetString(key.value); }
    std::optional<std::vector<std::string>> GetKeys() const;
    int GetNumKeys() const { return _language ? static_cast<int>(_language->strings.size()) : 0; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::string file;  ///< A resource path, with its extension.
    std::optional<Language> _language;
};

class LocalizationText : public Component {
public:
    bool autoUpdate = true;
    LocalizationKeyClassic key;

    void UpdateText();
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Handle<LocalizationManager> _manager;
};

}  // namespace Ostrand::Localization

/// One language's string table (the resource "Languages/<code>"), and the hooks that finish each text looked up.
#pragma once

#include "engine/util/event.h"
#include "framework/content/content_asset.h"
#include "framework/content/serializable_dictionary.h"
#include "framework/localization/localization_key.h"

class Fields;

namespace Ostrand::Localization {

class LocalizationLanguage : public ContentAsset, public std::enable_shared_from_this<LocalizationLanguage> {
public:
    using StringStringDictionary = Content::SerializableDictionary<std::string, std::string>;
    using KeyHook = std::function<std::string(std::string_view key)>;
    using ValueHook = std::function<std::string(std::string_view key, const std::string& text)>;

    /// Raised with each key that is looked up and has no text.
    static inline Event<const LocalizationLanguage&, std::string_view> onMissingText;

    static std::shared_ptr<LocalizationLanguage> LoadResource(const std::string& path);
    void Describe(Fields& fields);

    const LanguageCode& languageCode() const { return m_languageCode; }

    /// The text for the player: the by-key hook's, or else the stored one, passed through the by-value hooks in
    /// order. A missing or empty entry gives "<key>". Placeholders such as {0} are left for Utils::Format.
    std::string Get(std::string_view key) const;
    std::string GetWithoutProcessing(std::string_view key) const;

    bool Contains(std::string_view key) const { return m_entries->contains(key); }
    /// The stored text. Throws std::out_of_range for a missing key.
    const std::string& operator[](const std::string& key) const { return m_entries->at(key); }
    std::vector<std::string> Keys() const { return m_entries.Keys(); }
    auto begin() const { return m_entries->begin(); }
    auto end() const { return m_entries->end(); }

    /// A language outlives its scene, so a hook lasts only as long as its owner.
    void SetPostProcessingByKey(const Object* owner, KeyHook hook);
    void AddPostProcessingByValue(const Object* owner, ValueHook hook);

private:
    template <class Function>
    struct Hook {
        Handle<const Object> owner;
        Function run;
    };

    const std::string* FindText(std::string_view key) const;

    LanguageCode m_languageCode{"en"};
    StringStringDictionary m_entries;
    Hook<KeyHook> OnGetPostProcessingByKey;
    std::vector<Hook<ValueHook>> OnGetPostProcessingByValue;
};

}  // namespace Ostrand::Localization

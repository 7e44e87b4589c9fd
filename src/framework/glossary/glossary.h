/// One language's definitions, by term key (the resource "Glossaries/<code>").
#pragma once

#include <memory>

#include "framework/content/content_asset.h"
#include "framework/content/serializable_dictionary.h"
#include "framework/localization/localization_key.h"

class Fields;

namespace Varnel {

class Glossary : public ContentAsset {
public:
    struct Entry {
        void Describe(Fields& fields);

        std::vector<std::string> Terms;  ///< The words that the entry covers; the first is its heading.
        std::string Definition;
    };
    using StringEntryDictionary = Ostrand::Content::SerializableDictionary<std::string, Entry>;

    static std::shared_ptr<Glossary> LoadResource(const std::string& path);
    void Describe(Fields& fields);

    const LanguageCode& languageCode() const { return m_languageCode; }

    /// Null for an unknown term.
    const Entry* Get(std::string_view termKey) const { return m_entries.Find(termKey); }
    bool Contains(std::string_view termKey) const { return m_entries->contains(termKey); }
    /// Throws std::out_of_range for an unknown term.
    const Entry& operator[](const std::string& termKey) const { return m_entries->at(termKey); }
    std::vector<std::string> Keys() const { return m_entries.Keys(); }
    auto begin() const { return m_entries->begin(); }
    auto end() const { return m_entries->end(); }

private:
    LanguageCode m_languageCode{"en"};
    StringEntryDictionary m_entries;
};

}  // namespace Varnel

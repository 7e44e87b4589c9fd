/// The names of texts and of languages. Both compare by the hash of their text.
#pragma once

#include <string>

#include "framework/localization/text_hash.h"
#include "framework/names.h"

struct FieldText;

namespace Ostrand::Localization {

/// Such as "en". A code made of no text differs from the code of the empty text.
class LanguageCode {
public:
    LanguageCode() = default;
    explicit LanguageCode(std::string text) : m_value(std::move(text)), m_hash(KeyHash(m_value)) {}

    const std::string& ToString() const { return m_value; }
    int32_t GetHashCode() const { return m_hash; }
    bool operator==(const LanguageCode& other) const { return m_hash == other.m_hash; }

private:
    std::string m_value;
    int32_t m_hash = KEY_HASH_OFFSET;
};

/// Such as "Core/ChangeLanguage".
class LocalizationKey {
public:
    static const LocalizationKey Empty;

    LocalizationKey() = default;
    LocalizationKey(std::string text) : m_value(std::move(text)) {}
    LocalizationKey(std::string_view text) : m_value(text) {}
    LocalizationKey(const char* text) : m_value(text) {}

    bool empty() const { return m_value.empty(); }
    const std::string& ToString() const { return m_value; }
    operator std::string_view() const { return m_value; }
    int32_t GetHashCode() const { return KeyHash(m_value); }
    bool operator==(const LocalizationKey& other) const { return GetHashCode() == other.GetHashCode(); }

private:
    std::string m_value;
};

inline const LocalizationKey LocalizationKey::Empty;

/// A key of the XML string tables, which compare keys by their text.
struct LocalizationKeyClassic {
    std::string value;
};

void ParseField(const FieldText& field, LanguageCode& code);
void ParseField(const FieldText& field, LocalizationKey& key);
void ParseField(const FieldText& field, LocalizationKeyClassic& key);

}  // namespace Ostrand::Localization

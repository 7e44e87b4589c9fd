/// A dictionary that a data file stores as two parallel lists, "keys" and "values".
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Ostrand::Content {

template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Dictionary = std::map<TKey, TValue, std::less<>>;

    Dictionary& operator*() { return m_dict; }
    const Dictionary& operator*() const { return m_dict; }
    Dictionary* operator->() { return &m_dict; }
    const Dictionary* operator->() const { return &m_dict; }

    /// Null for a missing key.
    const TValue* Find(const auto& key) const {
        const auto found = m_dict.find(key);
        return found == m_dict.end() ? nullptr : &found->second;
    }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& [key, value] : m_dict) keys.push_back(key);
        return keys;
    }

    void Describe(auto& fields) {
        fields("keys", m_keys);
        fields("values", m_values);
        OnAfterDeserialize();
        if (m_keys || m_values) fields.Fail("there must be as many values as keys");
    }

    /// Fills the two lists from the dictionary.
    void OnBeforeSerialize() {
        m_keys = Keys();
        m_values.emplace();
        for (const auto& [key, value] : m_dict) m_values->push_back(value);
    }

    /// Rebuilds the dictionary from the lists and lets them go, unless they do not pair up. Of a repeated key the
    /// last value stays.
    void OnAfterDeserialize() {
        if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
        m_dict.clear();
        for (size_t i = 0; i < m_keys->size(); ++i) m_dict[std::move((*m_keys)[i])] = std::move((*m_values)[i]);
        m_keys.reset();
        m_values.reset();
    }

    std::optional<std::vector<TKey>> m_keys;
    std::optional<std::vector<TValue>> m_values;

private:
    Dictionary m_dict;
};

}  // namespace Ostrand::Content

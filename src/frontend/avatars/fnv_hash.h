/// The 32-bit name by which an avatar record refers to a part or a colour.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

struct FieldText;

namespace LiskData {
class ISerializerContext;
}

namespace Varnel {

class FNVHash {
public:
    static constexpr uint32_t OFFSET = 2166136261;
    static constexpr uint32_t PRIME = 16777619;
    /// The hash of the empty text, which is not the zero that an unset hash holds.
    static const FNVHash Null;

    /// FNV-1 over the text's UTF-16 code units. Stored records depend on it.
    static uint32_t Hash(std::string_view text);
    /// Refuses a null pointer.
    static uint32_t Hash(const char* text);

    constexpr FNVHash() = default;
    constexpr FNVHash(uint32_t value) : m_hash(value) {}
    FNVHash(const char* text) : m_hash(Hash(text)) {}
    FNVHash(const std::string& text) : m_hash(Hash(text)) {}

    explicit operator uint64_t() const { return m_hash; }
    auto operator<=>(const FNVHash&) const = default;

    /// Only a hash, an unsigned 32-bit number or a text can be equal.
    template <class T>
    bool Equals(const T& other) const {
        if constexpr (std::is_same_v<T, FNVHash> || std::is_same_v<T, uint32_t>) {
            return *this == FNVHash(other);
        } else if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_null_pointer_v<T>) {
            return m_hash == Hash(other);
        }
        return false;
    }

    int32_t GetHashCode() const { return static_cast<int32_t>(m_hash); }
    std::string ToString() const { return std::to_string(m_hash); }

    uint32_t GetProxyValue(LiskData::ISerializerContext*) const { return m_hash; }
    void SetProxyValue(uint32_t value, LiskData::ISerializerContext*) { m_hash = value; }

private:
    uint32_t m_hash = 0;
};

inline constexpr FNVHash FNVHash::Null{OFFSET};

/// In data a hash is written as the name.
void ParseField(const FieldText& field, FNVHash& hash);

}  // namespace Varnel

#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

// The member names of an `enum class`, read from the compiler, for enumerations with values from -1 to 38.

template <class Enum>
struct EnumMember {
    Enum value{};
    std::string_view name;
};

namespace enum_detail {

constexpr int FIRST = -1;
constexpr int COUNT = 40;

// The signature ends in "VALUE = Scope::Member]" for a member, and in a number for any other value.
template <auto VALUE>
constexpr std::string_view NameOf() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(": )") + 1);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <class Enum>
struct Table {
    std::array<EnumMember<Enum>, COUNT> members;
    size_t size = 0;
};

template <class Enum, int... INDEX>
constexpr Table<Enum> MakeTable(std::integer_sequence<int, INDEX...>) {
    Table<Enum> table;
    for (EnumMember<Enum> member :
         {EnumMember<Enum>{static_cast<Enum>(INDEX + FIRST), NameOf<static_cast<Enum>(INDEX + FIRST)>()}...}) {
        if (!member.name.empty()) table.members[table.size++] = member;
    }
    return table;
}

template <class Enum>
inline constexpr Table<Enum> TABLE = MakeTable<Enum>(std::make_integer_sequence<int, COUNT>());

}  // namespace enum_detail

/// Every member, in order of value.
template <class Enum>
constexpr std::span<const EnumMember<Enum>> EnumMembers() {
    return {enum_detail::TABLE<Enum>.members.data(), enum_detail::TABLE<Enum>.size};
}

/// The empty text for a value that is not a member.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    for (const auto& member : EnumMembers<Enum>()) {
        if (member.value == value) return member.name;
    }
    return {};
}

/// The member of exactly this name.
template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& member : EnumMembers<Enum>()) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

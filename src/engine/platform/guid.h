#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A 128-bit identifier, all zero by default.
struct Guid {
    /// A random one. It draws on the platform's entropy, not on the game's seeded generator.
    static Guid NewGuid();
    /// Reads the 8-4-4-4-12 form, in either case.
    static std::optional<Guid> Parse(std::string_view text);

    /// The 8-4-4-4-12 form, in lower case.
    std::string ToString() const;

    bool operator==(const Guid&) const = default;

    std::array<uint8_t, 16> bytes{};
};

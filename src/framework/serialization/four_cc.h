/// Four 8-bit characters in one number, the first in the most significant byte.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace LiskData {

struct FourCC {
    /// A zero byte shows as a space.
    std::string ToString() const {
        std::string text;
        for (int shift = 24; shift >= 0; shift -= 8) {
            const char letter = static_cast<char>(m_Value >> shift);
            text += letter == 0 ? ' ' : letter;
        }
        return text;
    }

    auto operator<=>(const FourCC&) const = default;

    int32_t m_Value = 0;
};

}  // namespace LiskData

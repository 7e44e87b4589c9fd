/*
 * Makes, reads and writes 128-bit identifiers. Parse and ToString share FollowsHyphen, so both
 * place the hyphens alike.
 */
#include "engine/platform/guid.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/platform/platform.h"

namespace {

constexpr size_t TEXT_LENGTH = 36;

// Groups of 4, 2, 2, 2 and 6 bytes put a hyphen before these indices.
bool FollowsHyphen(size_t byte) { return byte == 4 || byte == 6 || byte == 8 || byte == 10; }

}  // namespace

Guid Guid::NewGuid() {
    Guid guid;
    for (uint8_t& byte : guid.bytes) byte = static_cast<uint8_t>(Platform::Get().Entropy());
    // The marks of a random identifier (RFC 4122, version 4).
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;
    // Sets the top two bits to 10: 0xFF becomes 0xBF.
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != TEXT_LENGTH) return std::nullopt;
    Guid guid;
    const char* cursor = text.data();
    for (size_t i = 0; i < guid.bytes.size(); ++i, cursor += 2) {
        if (FollowsHyphen(i) && *cursor++ != '-') return std::nullopt;
        // Both characters must be digits: "4g" stops after one. The length check keeps the cursor
        // within the text, as 32 digits and 4 hyphens make 36.
        if (std::from_chars(cursor, cursor + 2, guid.bytes[i], 16).ptr != cursor + 2) return std::nullopt;
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) text += fmt::format("{}{:02x}", FollowsHyphen(i) ? "-" : "", bytes[i]);
    return text;
}

/*
 * Turns bytes into Base64 text and back by shifting them through an integer, three bytes to four
 * digits.
 */
#include "engine/platform/base64.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view WHITE_SPACE = " \t\r\n";

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - start);
        uint32_t group = 0;
        for (size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? static_cast<uint8_t>(bytes[start + i]) : 0);
        // A group of n bytes fills n + 1 digits. The single byte "M" (77) gives the values 19 and
        // 16, so "TQ==".
        for (size_t i = 0; i < 4; ++i) text += i <= count ? ALPHABET[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string bytes;
    uint32_t bits = 0;
    size_t digits = 0;
    size_t padding = 0;
    for (const char character : text) {
        if (WHITE_SPACE.find(character) != std::string_view::npos) continue;
        if (character == '=') {
            ++padding;
            continue;
        }
        const size_t value = ALPHABET.find(character);
        if (value == std::string_view::npos || padding > 0) return std::nullopt;
        // Older bits fall off the top harmlessly, since a byte needs only the latest two digits.
        bits = bits << 6 | static_cast<uint32_t>(value);
        // Every digit but the first of its group completes a byte.
        if (const size_t place = digits++ % 4; place > 0) bytes += static_cast<char>(bits >> (6 - 2 * place));
    }
    // The limit on padding refuses "A===", whose length is a multiple of 4 although one digit
    // cannot hold a byte.
    if (padding > 2 || (digits + padding) % 4 != 0) return std::nullopt;
    return bytes;
}

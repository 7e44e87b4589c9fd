/*
 * Cuts, compares and parses text byte by byte. Trim, Split and SplitWords return views into the
 * caller's text, which must outlive them. ParseInt and ParseColor share one strict integer reader,
 * while ParseFloat filters the text and leaves the rest to strtof.
 */
#include "engine/util/strings.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace {

// Succeeds only if from_chars uses up the whole text, so "", " 12", "+12" and "12a" all give
// nothing, as does a number too large for the type.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text, int base) {
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const size_t first = text.find_first_not_of(SPACE);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // What follows the last separator is a piece too, so "a,,b" gives three pieces and an empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // For the last word `end` is npos; the count is then larger than what is left, substr
        // stops at the end of the text, and the next search ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever without shortening the text, so it is ruled out
    // first.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Given both ends, std::equal also reports texts of different length as unequal. The bytes are
    // compared as unsigned because tolower is undefined for negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text, 10); }

std::optional<float> ParseFloat(std::string_view text) {
    // Keeps out what strtof would accept beyond plain decimals: leading spaces, "inf", "nan" and
    // hexadecimal.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != text.npos) return std::nullopt;
    // strtof needs a terminating zero, which a view does not promise.
    const std::string terminated(text);
    char* end = nullptr;
    const float value = std::strtof(terminated.c_str(), &end);  // The program never leaves the "C" locale.
    // Refuses leftovers, as in "1-2", and overflow, as in "1e99", which reads as infinity.
    if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    // Short forms are widened to eight digits: "#f80" becomes "ff8800" and then "ff8800ff", which
    // is opaque.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    const auto bits = ParseWhole<uint32_t>(digits, 16);
    // The length needs its own check, since four digits parse perfectly well as a number.
    if (digits.size() != 8 || !bits) return std::nullopt;
    const auto channel = [&](int shift) { return static_cast<float>(*bits >> shift & 255) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string ToHexRgb(Color color) {
    // Clamping keeps each channel to two digits: 0.5 gives 127.5, which rounds to 128 and prints
    // as 80.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

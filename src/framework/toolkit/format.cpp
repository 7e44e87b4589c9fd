/*
 * Fills numbered placeholders such as {0:#,##0.00} in a pattern and formats numbers by a picture.
 * FillPattern finds the placeholders, Substitute picks the argument, and its ToString passes
 * numbers on to FormatNumber. That one parses the picture, has RoundedDigits produce a bare run of
 * decimal digits, and then cuts, groups and decorates this run as text, so no further binary
 * rounding creeps in.
 */
#include "framework/toolkit/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Utils {
namespace {

constexpr size_t NOT_FOUND = std::string_view::npos;

// A parsed number format. The prefix and suffix are views into the format text, which must outlive
// the picture.
struct NumberPicture {
    std::string_view prefix;
    std::string_view suffix;
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    int thousandsDropped = 0;
    bool grouped = false;
};

// Accepts digits only, over the whole text; an empty text, a sign, a space or an overflow gives
// nothing.
std::optional<unsigned> ParseCount(std::string_view text) {
    unsigned count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return count;
}

int CountOf(std::string_view text, char wanted) {
    return static_cast<int>(std::count(text.begin(), text.end(), wanted));
}

std::optional<NumberPicture> ParsePicture(std::string_view format) {
    NumberPicture picture;
    // The short forms have at most one digit, and a missing one means two decimals: "N" equals
    // "N2". Anything longer is read as a picture, even if it begins with N or F.
    if (format.size() <= 2 && (format.starts_with('N') || format.starts_with('F'))) {
        picture.grouped = format[0] == 'N';
        picture.minDecimals = picture.maxDecimals = static_cast<int>(ParseCount(format.substr(1)).value_or(2));
        return picture;
    }

    size_t first = format.find_first_of("0#");
    if (first == NOT_FOUND) return std::nullopt;
    // A picture like ".00" starts at its point, which would otherwise land in the prefix.
    if (first > 0 && format[first - 1] == '.') --first;
    const size_t end = std::min(format.find_first_not_of("0#,.", first), format.size());
    picture.prefix = format.substr(0, first);
    picture.suffix = format.substr(end);

    const std::string_view digits = format.substr(first, end - first);
    std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view decimals = digits.substr(whole.size());
    // Each comma at the end of the whole part divides by a thousand, so "0,,.0" shows 12345678 as
    // 12.3. They are removed before the next line, where any comma left means grouping.
    for (; whole.ends_with(','); whole.remove_suffix(1)) ++picture.thousandsDropped;
    picture.grouped = CountOf(whole, ',') > 0;
    picture.minWholeDigits = CountOf(whole, '0');
    picture.minDecimals = CountOf(decimals, '0');
    picture.maxDecimals = picture.minDecimals + CountOf(decimals, '#');
    return picture;
}

/// The digits of magnitude * 10^shift, rounded half up, without leading zeros. Rounding is done on the decimal
/// digits, because in binary 1.005 lies just below its half.
std::string RoundedDigits(double magnitude, int shift) {
    // Needs a finite magnitude that is not negative, since the positions below assume one digit, a
    // point and an exponent. The 15 significant digits turn the stored 1.005 back into exactly
    // that.
    const std::string scientific = fmt::format("{:.14e}", magnitude);
    const size_t exponentAt = scientific.find('e');
    const int kept = std::stoi(scientific.substr(exponentAt + 1)) + 1 + shift;
    // The value is then less than a tenth of the last place kept, so it rounds to zero, which is
    // the empty text here.
    if (kept < 0) return "";

    // The zero in front gives the carry a place to stop: 9.99 with shift 1 goes from "0999" to
    // "099" to "100". The resize keeps one digit beyond those wanted, and that digit alone decides
    // the rounding.
    std::string digits = "0" + scientific.substr(0, 1) + scientific.substr(2, exponentAt - 2);
    digits.resize(kept + 2, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    return digits.erase(0, digits.find_first_not_of('0'));
}

/// The text for what stands between a placeholder's braces.
std::optional<std::string> Substitute(std::string_view placeholder, std::initializer_list<PatternArgument> arguments) {
    const size_t colon = placeholder.find(':');
    const std::optional<unsigned> index = ParseCount(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;
    return arguments.begin()[*index].ToString(colon == NOT_FOUND ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
    const std::optional<NumberPicture> picture = ParsePicture(format);
    if (!picture || !std::isfinite(value)) {
        // A value that came from a float gets 7 digits, so 0.1f prints as 0.1 and not with the
        // noise of its conversion. From ten million on, 7 digits would cut whole numbers short.
        const bool singlePrecision = std::abs(value) < 1e7 && static_cast<float>(value) == value;
        return fmt::format("{:.{}g}", value, singlePrecision ? 7 : 15);
    }

    std::string whole = RoundedDigits(std::abs(value), picture->maxDecimals - 3 * picture->thousandsDropped);
    // A value that rounds to zero loses its sign: -0.004 as "0.00" gives 0.00.
    const bool negative = value < 0 && !whole.empty();
    // Padding ensures there are enough digits to cut the decimals from: 0.05 as "0.00" arrives as
    // "5", becomes "005" and splits into "0" and "05".
    whole = fmt::format("{:0>{}}", whole, picture->minWholeDigits + picture->maxDecimals);
    std::string decimals = whole.substr(whole.size() - picture->maxDecimals);
    whole.resize(whole.size() - decimals.size());

    while (std::ssize(decimals) > picture->minDecimals && decimals.back() == '0') decimals.pop_back();
    if (picture->grouped) {
        // Working from the right keeps the places still to come valid.
        for (auto place = std::ssize(whole) - 3; place > 0; place -= 3) whole.insert(place, ",");
    }
    return fmt::format("{}{}{}{}{}{}", negative ? "-" : "", picture->prefix, whole, decimals.empty() ? "" : ".",
                       decimals, picture->suffix);
}

std::string PatternArgument::ToString(std::string_view format) const {
    if (const double* number = std::get_if<double>(&_value)) return FormatNumber(*number, format);
    return std::string(std::get<std::string_view>(_value));
}

std::string FillPattern(std::string_view pattern, std::initializer_list<PatternArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        // A second '{' before any '}' means that this one opens no placeholder.
        const size_t close = pattern[0] == '{' ? pattern.find_first_of("{}", 1) : NOT_FOUND;
        if (close != NOT_FOUND && pattern[close] == '}') {
            if (const auto text = Substitute(pattern.substr(1, close - 1), arguments)) {
                result += *text;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        // What cannot be substituted is copied as it stands, and a doubled brace yields one, so
        // "{{0}}" becomes "{0}". Inserted text goes to the result and is not searched for
        // placeholders.
        result += pattern[0];
        pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
    return result;
}

}  // namespace Utils

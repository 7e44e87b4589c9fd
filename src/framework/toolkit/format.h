/// Fills the "{0}" patterns of translated texts, and writes numbers by pattern. A bad pattern never throws.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Utils {

/// Writes a number with "," between thousands and "." before decimals, rounding halves away from zero.
///
/// The format is "N" (grouped) or "F" (plain) with a count of decimals, as in "N0", or a picture such as
/// "$#,##0,,.##M": "0" is a digit always shown and "#" one shown when it matters; a "," between digits groups
/// thousands, and each "," after the last whole digit divides by 1,000; whatever stands around them is kept.
std::string FormatNumber(double value, std::string_view format);

/// A text or a number for a pattern. It borrows its text, so it lives only as long as the call.
class PatternArgument {
public:
    template <class T>
    PatternArgument(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            _value = static_cast<double>(value);
        } else {
            _value = std::string_view(value);
        }
    }

    std::string ToString(std::string_view format) const;

private:
    std::variant<std::string_view, double> _value;
};

std::string FillPattern(std::string_view pattern, std::initializer_list<PatternArgument> arguments);

/// Replaces each "{n}" or "{n:number format}" by argument n, and "{{" and "}}" by single braces. Inserted values are
/// not scanned again, and a placeholder that is malformed or has no argument stays as written.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FillPattern(pattern, {PatternArgument(arguments)...});
}

}  // namespace Utils

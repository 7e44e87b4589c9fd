/// Reading and writing UTF-8, and changing the case of Latin letters, accented ones included.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Utf8 {

/// Stands in for bytes that are not valid UTF-8.
inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Reads the character at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// The number of characters, as opposed to bytes.
size_t Length(std::string_view text);
/// The first `count` characters.
std::string_view Prefix(std::string_view text, size_t count);

char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
bool IsLetter(char32_t character);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Each word with a capital first letter and the rest in lower case: "¿ÁLAMO d'oro?" gives "¿Álamo D'oro?".
std::string ToTitle(std::string_view text);

}  // namespace Utf8

/*
 * Walks UTF-8 one character at a time: Next decodes, Append encodes, and the functions for whole
 * texts are loops over these two. Case changes look up one table of ranges, read forwards for
 * small letters and backwards for capitals. Invalid input never stops a walk but turns into
 * replacement characters.
 */
#include "engine/util/utf8.h"

#include <utf8/core.h>
#include <utf8/unchecked.h>

#include <iterator>

namespace Utf8 {
namespace {

/// Capitals `first`, `first + stride`, ... `last`, each with its small letter `distance` further on.
struct CaseRange {
    int first, last, stride, distance;

    // With a stride of 2 the codes in between are the small letters: 0x100 is a capital, 0x101 is
    // not.
    bool HasCapital(int code) const { return code >= first && code <= last && (code - first) % stride == 0; }
};

// A distance may be negative: the small letter of 0x178 is 0x178 - 0x79 = 0xFF.
constexpr CaseRange CASE_RANGES[] = {
    {'A', 'Z', 1, 32},    {0xC0, 0xD6, 1, 32},  {0xD8, 0xDE, 1, 32},      {0x100, 0x12E, 2, 1}, {0x132, 0x136, 2, 1},
    {0x139, 0x147, 2, 1}, {0x14A, 0x176, 2, 1}, {0x178, 0x178, 1, -0x79}, {0x179, 0x17D, 2, 1},
};

template <typename Change>
std::string Transform(std::string_view text, Change change) {
    std::string result;
    // Merely a first guess at the size, since an invalid byte grows into the three bytes of
    // REPLACEMENT.
    result.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) Append(result, change(Next(text, offset)));
    return result;
}

}  // namespace

char32_t Next(std::string_view text, size_t& offset) {
    const char* position = text.data() + offset;
    uint32_t code = 0;
    if (utf8::internal::validate_next(position, text.data() + text.size(), code) != utf8::internal::UTF8_OK) {
        // Skips a single byte, so that reading resumes at the next possible start of a character.
        // The offset has to move even on failure, or the loops that call this would not end.
        ++offset;
        return REPLACEMENT;
    }
    offset = static_cast<size_t>(position - text.data());
    return code;
}

void Append(std::string& text, char32_t character) {
    // The unchecked append writes whatever it is given, so surrogates and codes above 0x10FFFF
    // must be replaced beforehand.
    const bool valid = utf8::internal::is_code_point_valid(static_cast<uint32_t>(character));
    utf8::unchecked::append(valid ? character : REPLACEMENT, std::back_inserter(text));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();) characters += Next(text, offset);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) Append(text, character);
    return text;
}

size_t Length(std::string_view text) {
    size_t length = 0;
    for (size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
    return length;
}

std::string_view Prefix(std::string_view text, size_t count) {
    size_t offset = 0;
    // Stops between characters, so none is cut in half; a count beyond the length gives the whole
    // text.
    for (; count > 0 && offset < text.size(); --count) Next(text, offset);
    return text.substr(0, offset);
}

char32_t ToUpper(char32_t character) {
    for (const CaseRange& range : CASE_RANGES) {
        // Takes the character for a small letter and tests where its capital would be: 'b' is 98,
        // and 98 - 32 = 66 is 'B'. A capital finds no match and is returned unchanged.
        const int capital = static_cast<int>(character) - range.distance;
        if (range.HasCapital(capital)) return static_cast<char32_t>(capital);
    }
    return character;
}

char32_t ToLower(char32_t character) {
    const int code = static_cast<int>(character);
    for (const CaseRange& range : CASE_RANGES) {
        if (range.HasCapital(code)) return static_cast<char32_t>(code + range.distance);
    }
    return character;
}

// A letter is whatever has two cases in the table, so Greek, for one, does not count. The ß has no
// capital there and is named separately.
bool IsLetter(char32_t character) { return ToUpper(character) != ToLower(character) || character == U'ß'; }

std::string ToUpper(std::string_view text) {
    return Transform(text, [](char32_t character) { return ToUpper(character); });
}

std::string ToLower(std::string_view text) {
    return Transform(text, [](char32_t character) { return ToLower(character); });
}

std::string ToTitle(std::string_view text) {
    bool inWord = false;
    return Transform(text, [&inWord](char32_t character) {
        const char32_t changed = inWord ? ToLower(character) : ToUpper(character);
        const bool apostrophe = character == U'\'' || character == U'’';
        // Updated after the change, so that a word's first letter still sees false. An apostrophe
        // leaves the state alone, which gives "Don't", and digits count as part of a word, so
        // "2nd" keeps its small n.
        if (!apostrophe) inWord = IsLetter(character) || (character >= U'0' && character <= U'9');
        return changed;
    });
}

}  // namespace Utf8

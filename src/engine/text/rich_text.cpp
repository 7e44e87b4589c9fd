/*
 * Turns mark-up into characters that each carry a full style, and plain text into mark-up that
 * reads back as itself. The parser goes through the text once, from left to right, keeping the
 * open tags as depth counters, a stack of colours and a current link. Add stamps that state on
 * each character, so a tag affects only what follows it.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/util/utf8.h"

namespace {

/// Tags that stand for a character that would otherwise mean something, here or in a text's patterns and markers.
constexpr std::pair<std::string_view, char> CHARACTER_TAGS[] = {
    {"lt", '<'}, {"lbrace", '{'}, {"rbrace", '}'}, {"lbracket", '['}, {"rbracket", ']'},
};

// Gives 0xRRGGBBAA. Six digits get an opaque alpha, so #102030 becomes 0x102030FF, and eight
// digits are taken as they are.
std::optional<uint32_t> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the very end, which rejects a stray letter such as the G in #12G456.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? (value << 8 | 0xFF) : value;
}

std::string_view Unquote(std::string_view text) {
    // The size check keeps a lone quote mark from counting as both the opening and the closing
    // one.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

class Parser {
public:
    RichText Run(std::string_view markup) {
        // An upper bound, as every character takes at least one byte of mark-up.
        _text.characters.reserve(markup.size());
        for (size_t offset = 0; offset < markup.size();) {
            if (markup[offset] == '<') {
                // Stops at a second opening bracket too, so in "a < b" followed by a real tag the
                // first bracket is shown as text and the tag is still read.
                const size_t end = markup.find_first_of("<>", offset + 1);
                if (end != markup.npos && markup[end] == '>' && ReadTag(markup.substr(offset + 1, end - offset - 1))) {
                    offset = end + 1;
                    continue;
                }
            }
            Add(Utf8::Next(markup, offset));
        }
        // Moves the result out, so a parser serves for a single run.
        return std::move(_text);
    }

private:
    /// False when the words between the brackets are no tag.
    bool ReadTag(std::string_view tag) {
        const size_t equals = tag.find('=');
        // Tag names match in any case, while values keep theirs.
        const std::string name = Utf8::ToLower(tag.substr(0, equals));
        if (equals != tag.npos) return OpenWithValue(name, Unquote(tag.substr(equals + 1)));

        for (const auto& [characterTag, character] : CHARACTER_TAGS) {
            if (name != characterTag) continue;
            Add(static_cast<char32_t>(character));
            return true;
        }
        const bool closing = name.starts_with('/');
        // Depths count nesting, so after two opening b tags and one closing tag the text is still
        // bold. Stopping at zero keeps a stray closing tag from cancelling a later opening one.
        if (int* depth = DepthOf(std::string_view(name).substr(closing ? 1 : 0))) {
            *depth = std::max(0, *depth + (closing ? -1 : 1));
        } else if (name == "/color") {
            // Closing a colour brings back the one around it.
            if (!_colors.empty()) _colors.pop_back();
        } else if (name == "/link") {
            _link = CharacterStyle::NO_LINK;
        } else if (name == "br") {
            Add(U'\n');
        } else {
            return false;
        }
        return true;
    }

    bool OpenWithValue(std::string_view name, std::string_view value) {
        if (name == "link") {
            // The size before the insertion is the index of the new link. Links don't nest: a new
            // one replaces the current one.
            _link = static_cast<int>(_text.links.size());
            _text.links.emplace_back(value);
            return true;
        }
        const std::optional<uint32_t> color = name == "color" ? ParseHexColor(value) : std::nullopt;
        if (color) _colors.push_back(*color);
        // An unreadable colour is no tag, so the whole bracket is shown as written.
        return color.has_value();
    }

    int* DepthOf(std::string_view name) {
        if (name == "b") return &_bold;
        if (name == "i") return &_italic;
        if (name == "u") return &_underline;
        if (name == "nobr") return &_noBreak;
        return nullptr;
    }

    void Add(char32_t code) {
        const auto color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        _text.characters.push_back({code, {_bold > 0, _italic > 0, _underline > 0, _noBreak > 0, color, _link}});
    }

    RichText _text;
    int _bold = 0, _italic = 0, _underline = 0, _noBreak = 0;
    int _link = CharacterStyle::NO_LINK;
    std::vector<uint32_t> _colors;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) { return Parser().Run(markup); }

RichText RichText::Literal(std::string_view text) {
    RichText result;
    for (char32_t code : Utf8::Decode(text)) result.characters.push_back({code, {}});
    return result;
}

// Works byte by byte because the special characters are ASCII, which never occurs inside a longer
// UTF-8 sequence. A closing angle bracket needs no tag, since it means nothing without an opening
// one.
std::string RichText::Escape(std::string_view text) {
    std::string markup;
    for (char byte : text) {
        const auto* tag = std::find_if(std::begin(CHARACTER_TAGS), std::end(CHARACTER_TAGS),
                                       [byte](const auto& entry) { return entry.second == byte; });
        markup += tag == std::end(CHARACTER_TAGS) ? std::string(1, byte) : "<" + std::string(tag->first) + ">";
    }
    return markup;
}

std::string RichText::Plain() const {
    std::string text;
    for (const Character& character : characters) Utf8::Append(text, character.code);
    return text;
}

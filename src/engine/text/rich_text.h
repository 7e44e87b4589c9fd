/// Text with its mark-up read: <b>, <i>, <u>, <nobr>, <color=#RRGGBB[AA]>, <link=id> and <br>; <lt>, <lbrace>,
/// <rbrace>, <lbracket> and <rbracket> are those characters. Anything else in angle brackets is shown as written, and a
/// tag left open lasts to the end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CharacterStyle {
    static constexpr int NO_LINK = -1;

    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool noBreak = false;
    /// 0xRRGGBBAA. Without one the character takes its label's colour.
    std::optional<uint32_t> color;
    /// An index into RichText::links.
    int link = NO_LINK;

    bool operator==(const CharacterStyle&) const = default;
};

struct RichText {
    struct Character {
        char32_t code;
        CharacterStyle style;
    };

    std::vector<Character> characters;
    std::vector<std::string> links;

    static RichText Parse(std::string_view markup);
    /// The text as it stands, with nothing read as a tag.
    static RichText Literal(std::string_view text);
    /// Mark-up that shows exactly `text`, with no braces or brackets in it. Use it on whatever a player or a server
    /// wrote.
    static std::string Escape(std::string_view text);

    /// What a reader sees.
    std::string Plain() const;
};

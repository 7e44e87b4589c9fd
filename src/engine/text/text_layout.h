/// Sets rich text in a box: kerns it, breaks it into lines, shrinks it until it fits, and aligns it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"
#include "engine/util/math.h"

struct TextStyle {
    Typeface typeface = Typeface::Regular;
    float size = 22;
    /// The smallest size that text may shrink to in order to fit.
    float minSize = 16;
    /// From one baseline to the next, in ems.
    float lineSpacing = 1.3f;
    /// Added after each character, in ems.
    float letterSpacing = 0;
    /// Before each line that wrapping begins, in ems.
    float hangingIndent = 0;
    bool wrap = true;
    bool uppercase = false;
    /// Where the text sits in its box: (0, 1) is the top left corner, (0.5, 0.5) the middle.
    Vec2 alignment{0, 0.5f};

    bool operator==(const TextStyle&) const = default;
};

class TextLayout {
public:
    /// One for each character, spaces and line breaks included.
    struct Glyph {
        char32_t code;
        CharacterStyle style;
        const Font* font;
        int index;
        /// In ems. The kerning is towards the next glyph.
        float advance, kerning = 0;
        /// On the baseline, from the bottom left corner of the box. Set by Arrange.
        Vec2 pen{0, 0};
        /// Zero for the blanks at which a line was broken. Set by Arrange.
        float width = 0;
    };

    void SetText(RichText text, const TextStyle& style, Fonts& fonts);
    /// The room that the text takes, unshrunk, in lines of at most `maxWidth`.
    Vec2 Measure(float maxWidth) const;
    void Arrange(Vec2 box);

    const TextStyle& style() const { return _style; }
    std::span<const Glyph> glyphs() const { return _glyphs; }
    /// The size of type after shrinking.
    float size() const { return _size; }
    int lineCount() const { return _lineCount; }
    /// Even at its smallest the text leaves its box.
    bool overflows() const { return _overflows; }
    /// The id of the link at a point of the box, or null. Links are a little larger than their letters, for fingers.
    const std::string* LinkAt(Vec2 point) const;
    /// Each link's id, and the box of its words on the line where it starts.
    std::vector<std::pair<std::string, Rect>> LinkBoxes() const;

private:
    /// Glyphs `begin` up to `end` are shown; blanks follow up to the next line's `begin`. The width is in ems.
    struct Line {
        size_t begin, end;
        float width;
        bool splitsWord;
        /// Counted in the width.
        float indent = 0;
    };

    Line BreakLine(size_t begin, float maxEms, size_t& next) const;
    std::vector<Line> BreakLines(float maxWidth, float size) const;
    Vec2 Extent(const std::vector<Line>& lines, float size) const;
    bool Fits(const std::vector<Line>& lines, float size, Vec2 box) const;
    void Place(const std::vector<Line>& lines, Vec2 box);

    TextStyle _style;
    std::vector<Glyph> _glyphs;
    std::vector<std::string> _links;
    float _capHeight = 0;
    float _size = 0;
    int _lineCount = 0;
    bool _overflows = false;
};

/*
 * Lays styled text out in a box: it picks a font size, breaks the lines and gives every glyph a
 * pen position, with y going up. SetText stores advances in ems, so Arrange can try smaller sizes
 * without asking the fonts again. Link lookups read the positions that Arrange leaves behind, so
 * it must run after each SetText and before them. Measure only breaks lines and changes nothing.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/text/font.h"
#include "engine/util/utf8.h"

namespace {

/// The height of a single line, in ems, and the part of it that is air and may leave the box.
constexpr float LINE_HEIGHT = 1.2f;
// Fits leaves this much out of the height.
constexpr float LINE_AIR = 0.2f;
/// Keeps text that was measured for a box from wrapping in it because of rounding.
constexpr float TOLERANCE = 0.05f;
/// How far from the middle of a link's letters a tap still counts, in ems.
constexpr Vec2 LINK_REACH{0.2f, 0.85f};
constexpr char32_t NO_BREAK_SPACE = 0xA0;

bool IsBreakingSpace(const TextLayout::Glyph& glyph) { return glyph.code == U' ' && !glyph.style.noBreak; }

bool IsBreakingDash(const TextLayout::Glyph& glyph) {
    return (glyph.code == U'-' || glyph.code == U'—') && !glyph.style.noBreak;
}

}  // namespace

void TextLayout::SetText(RichText text, const TextStyle& style, Fonts& fonts) {
    _style = style;
    _links = std::move(text.links);
    // Taken from the plain face, so bold or italic parts don't shift the baseline.
    _capHeight = fonts.Face(style.typeface).capHeight();
    _glyphs.clear();
    _glyphs.reserve(text.characters.size());
    for (auto [code, look] : text.characters) {
        if (style.uppercase) code = Utf8::ToUpper(code);
        if (code == U'\t') code = U' ';
        // Control characters borrow the space glyph but take no width. A line feed keeps its code,
        // which BreakLine looks for.
        const bool control = code < U' ';
        const Font& font = fonts.Face(style.typeface, look.bold, look.italic);
        const int index = font.GlyphOf(control || code == NO_BREAK_SPACE ? U' ' : code);
        // Kerning belongs to the left glyph of a pair, so it is filled in once the next one is
        // known. Glyph numbers from different fonts can't be paired.
        if (!_glyphs.empty() && _glyphs.back().font == &font) {
            _glyphs.back().kerning = font.Kerning(_glyphs.back().index, index);
        }
        _glyphs.push_back({code, look, &font, index, control ? 0 : font.Advance(index) + style.letterSpacing});
    }
}

Vec2 TextLayout::Measure(float maxWidth) const { return Extent(BreakLines(maxWidth, _style.size), _style.size); }

void TextLayout::Arrange(Vec2 box) {
    // The lower limit may not exceed the upper one in a clamp, hence the inner minimum. At size
    // 20, a minimum of 0 becomes 1 and a minimum of 30 becomes 20, which means no shrinking.
    const float floor = std::clamp(_style.minSize, std::min(1.0f, _style.size), _style.size);
    _size = _style.size;
    std::vector<Line> lines = BreakLines(box.x, _size);
    // Shrinks a step at a time until the text fits and no word is cut. From 20.5 with a floor of
    // 18 it tries 19.5, 18.5 and 18. At the floor a cut word is accepted, and only a lack of room
    // counts as overflow.
    while (_size > floor && (!Fits(lines, _size, box) || std::any_of(lines.begin(), lines.end(), [](const Line& line) {
               return line.splitsWord;
           }))) {
        _size = std::max(floor, _size - 1);
        lines = BreakLines(box.x, _size);
    }
    _overflows = !Fits(lines, _size, box);
    _lineCount = static_cast<int>(lines.size());
    Place(lines, box);
}

// The result points into the stored links and lasts until the next SetText.
const std::string* TextLayout::LinkAt(Vec2 point) const {
    const std::string* nearest = nullptr;
    float nearestDistance = LINK_REACH.y * _size;
    for (const Glyph& glyph : _glyphs) {
        if (glyph.style.link == CharacterStyle::NO_LINK || glyph.width == 0) continue;
        // Distance beyond the glyph's nearer side, negative within it: a pen at 10, a width of 8
        // and a tap at 20 give 6 - 4 = 2.
        const float aside = std::abs(point.x - glyph.pen.x - glyph.width / 2) - glyph.width / 2;
        const float distance = std::abs(point.y - glyph.pen.y - _capHeight * _size / 2) + std::max(aside, 0.0f);
        if (aside <= LINK_REACH.x * _size && distance <= nearestDistance) {
            nearestDistance = distance;
            nearest = &_links[static_cast<size_t>(glyph.style.link)];
        }
    }
    return nearest;
}

std::vector<std::pair<std::string, Rect>> TextLayout::LinkBoxes() const {
    std::vector<std::pair<std::string, Rect>> boxes;
    int link = CharacterStyle::NO_LINK;
    for (const Glyph& glyph : _glyphs) {
        const bool continues = std::exchange(link, glyph.style.link) == glyph.style.link;
        if (link == CharacterStyle::NO_LINK) continue;
        if (!continues) {
            boxes.emplace_back(_links[static_cast<size_t>(link)],
                               Rect{glyph.pen.x, glyph.pen.y, 0, _capHeight * _size});
        }
        // Comparing floats exactly works because Place gives all glyphs of a line the same
        // baseline.
        if (Rect& box = boxes.back().second; box.y == glyph.pen.y) box.width += glyph.width;
    }
    return boxes;
}

// Returns the line that starts at `begin` and sets `next` to where the following one starts. The
// line's end and width leave out trailing spaces, which may hang over the limit. With half-em
// glyphs and a limit of 2, "ab cd" breaks when d would reach 2.5: the line is "ab", 1 em wide, and
// `next` is at c.
TextLayout::Line TextLayout::BreakLine(size_t begin, float maxEms, size_t& next) const {
    Line line{begin, begin, 0, false};
    Line upToLastBreak = line;
    float pen = 0;
    for (size_t i = begin; i < _glyphs.size(); ++i) {
        const Glyph& glyph = _glyphs[i];
        if (glyph.code == U'\n') {
            next = i + 1;
            return line;
        }
        if (!IsBreakingSpace(glyph)) {
            // A dash that opens a word is a minus sign, and stays with its number.
            const bool afterDash =
                i >= begin + 2 && IsBreakingDash(_glyphs[i - 1]) && Utf8::IsLetter(_glyphs[i - 2].code);
            // A glyph after a gap or a dash may open a new line, so the line so far is remembered.
            // Leading spaces offer no break.
            if (line.end > begin && (line.end < i || afterDash)) {
                upToLastBreak = line;
                next = i;
            }
            // The first visible glyph is taken even if it is too wide, so every line moves forward
            // and BreakLines comes to an end.
            if (pen + glyph.advance > maxEms && line.end > begin) {
                if (upToLastBreak.end > begin) return upToLastBreak;
                next = i;
                line.splitsWord = true;
                return line;
            }
            line.end = i + 1;
            line.width = pen + glyph.advance;
        }
        pen += glyph.advance + glyph.kerning;
    }
    next = _glyphs.size();
    return line;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float maxWidth, float size) const {
    // The limit is in ems, like the advances. Without wrapping it is infinite, and only line feeds
    // break lines.
    const float maxEms = _style.wrap ? (maxWidth + TOLERANCE) / size : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    for (size_t begin = 0, next = 0; begin < _glyphs.size(); begin = next) {
        // Only lines that continue a paragraph are indented, not those after a line feed.
        const float indent = begin > 0 && _glyphs[begin - 1].code != U'\n' ? _style.hangingIndent : 0;
        Line& line = lines.emplace_back(BreakLine(begin, maxEms - indent, next));
        line.indent = indent;
        line.width += indent;
    }
    return lines;
}

Vec2 TextLayout::Extent(const std::vector<Line>& lines, float size) const {
    if (lines.empty()) return {0, 0};
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    // Three lines at a spacing of 1.1 and size 20 are (1.2 + 2.2) * 20 = 68 high, and Fits asks
    // for 64 of that.
    return Vec2{width, LINE_HEIGHT + static_cast<float>(lines.size() - 1) * _style.lineSpacing} * size;
}

bool TextLayout::Fits(const std::vector<Line>& lines, float size, Vec2 box) const {
    const Vec2 extent = Extent(lines, size);
    return lines.empty() || (extent.x <= box.x + TOLERANCE && extent.y - LINE_AIR * size <= box.y + TOLERANCE);
}

void TextLayout::Place(const std::vector<Line>& lines, Vec2 box) {
    // Capitals sit in the middle of their line, so a centred caption looks centred.
    const float height = Extent(lines, _size).y;
    // An alignment of 0 puts the text at the bottom and 1 at the top. In a box 40 high, one
    // centred line of size 20 with capitals of 0.7 em has its top at 32 and its baseline at 32 -
    // 19 = 13, so capitals span 13 to 27, around the middle.
    float baseline = height + (box.y - height) * _style.alignment.y - (LINE_HEIGHT + _capHeight) / 2 * _size;
    for (size_t number = 0; number < lines.size(); ++number) {
        const Line& line = lines[number];
        const bool last = number + 1 == lines.size();
        float pen = (box.x - line.width * _size) * _style.alignment.x + line.indent * _size;
        // Runs on to the next line's start, so the spaces and line feeds between lines get a
        // position too.
        for (size_t i = line.begin; i < (last ? _glyphs.size() : lines[number + 1].begin); ++i) {
            Glyph& glyph = _glyphs[i];
            glyph.pen = {pen, baseline};
            // Spaces swallowed by a break get no width, which also makes LinkAt skip them. On the
            // last line they keep it.
            glyph.width = i < line.end || last ? (glyph.advance + glyph.kerning) * _size : 0;
            pen += glyph.width;
        }
        baseline -= _style.lineSpacing * _size;
    }
}

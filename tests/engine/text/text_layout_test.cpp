/*
 * Arranges short texts in boxes of measured width and checks line breaks, indents, shrinking and
 * the glyph cache. WidthOf measures a text that has room for one line, and Lines arranges it and
 * marks the breaks, so most box widths follow from the fonts and not from fixed numbers.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font.h"
#include "engine/text/glyph_cache.h"
#include "engine/util/utf8.h"
#include "support/engine_test.h"

namespace {

class TextLayoutTest : public EngineTest {
protected:
    // Size and floor are both 20, so these helpers do not shrink the text when it lacks room.
    static TextLayout Set(std::string_view markup, const TextStyle& style = {.size = 20, .minSize = 20}) {
        TextLayout layout;
        layout.SetText(RichText::Parse(markup), style, Fonts::Get());
        return layout;
    }

    static float WidthOf(std::string_view markup) { return Set(markup).Measure(1e6f).x; }

    /// The text with a bar wherever a line ends.
    static std::string Lines(std::string_view markup, float width) {
        TextLayout layout = Set(markup);
        layout.Arrange({width, 1000});
        std::string lines;
        float baseline = layout.glyphs().front().pen.y;
        for (const TextLayout::Glyph& glyph : layout.glyphs()) {
            // The exchange stores the new baseline and hands back the old, so a bar is added at
            // each change of line, and an empty line gives two in a row.
            if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) lines += '|';
            if (glyph.width > 0) Utf8::Append(lines, glyph.code);
        }
        return lines;
    }
};

TEST_F(TextLayoutTest, EveryFaceHasSpanishLettersAndKerning) {
    for (Typeface typeface : {Typeface::Regular, Typeface::Bold, Typeface::Black, Typeface::Heading}) {
        for (bool italic : {false, true}) {
            const Font& font = Fonts::Get().Face(typeface, false, italic);
            for (char32_t code : std::u32string_view(U"áÉñÑü¿¡«“’—…•")) EXPECT_NE(font.GlyphOf(code), 0) << int(code);
            EXPECT_LT(font.Kerning(font.GlyphOf(U'Á'), font.GlyphOf(U'V')), -0.02f);
        }
    }
    // At size 20 a kerning of 0.02 makes 0.4.
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.4f);
}

TEST_F(TextLayoutTest, BreaksLines) {
    EXPECT_EQ(Lines("uno dos tres", WidthOf("uno dos")), "uno dos|tres");
    EXPECT_EQ(Lines("uno dos tres", WidthOf("uno dos") - 1), "uno|dos|tres");
    EXPECT_EQ(Lines("a <nobr>b c</nobr>", WidthOf("a b c") - 1), "a|b c");
    EXPECT_EQ(Lines("one-time", WidthOf("one-ti")), "one-|time");
    EXPECT_EQ(Lines("by -300", WidthOf("by -30")), "by|-300");
    EXPECT_EQ(Lines("a\n\nb", 500), "a||b");
    EXPECT_EQ(Lines("mmmmm", WidthOf("mm")), "mm|mm|m");
    EXPECT_EQ(Lines("ab", -5), "a|b");
}

TEST_F(TextLayoutTest, IndentsOnlyTheLinesThatWrappingBegins) {
    TextLayout layout = Set("m m\nm", {.size = 20, .minSize = 20, .hangingIndent = 0.25f});
    // One pixel too narrow for "m m", so the second m wraps and is indented by 0.25 × 20 = 5; the
    // third follows a line break of the text itself and is not.
    layout.Arrange({WidthOf("m m") - 1, 1000});
    EXPECT_EQ(layout.glyphs()[0].pen.x, 0);
    EXPECT_EQ(layout.glyphs()[2].pen.x, 5);
    EXPECT_EQ(layout.glyphs()[4].pen.x, 0);
}

TEST_F(TextLayoutTest, ShrinksToItsFloorAndThenOverflows) {
    TextLayout layout = Set("Ayuntamiento", {.size = 30, .minSize = 18});
    const float widthAt20 = WidthOf("Ayuntamiento");

    layout.Arrange({widthAt20, 200});
    EXPECT_EQ(layout.size(), 20) << "shrinking comes before splitting a word";
    EXPECT_FALSE(layout.overflows());

    // Half the width at 20 is too narrow for the word even at 18, so it is split, and its lines do
    // not fit into a height of 24.
    layout.Arrange({widthAt20 / 2, 24});
    EXPECT_EQ(layout.size(), 18);
    EXPECT_TRUE(layout.overflows());

    layout.Arrange({1000, 40});
    EXPECT_EQ(layout.size(), 30);
}

TEST_F(TextLayoutTest, GlyphCacheStaysSmallWhateverSizesAreAskedFor) {
    GlyphCache cache;
    const Font& font = Fonts::Get().Face(Typeface::Black);
    size_t most = 0;
    for (float size = 190; size < GlyphCache::MAX_SIZE; size += 0.25f) {
        EXPECT_NE(cache.Get(font, font.GlyphOf(U'W'), size, 0).texture, nullptr);
        cache.Trim();
        // The peak is what counts, as a count taken after the loop would miss pages that had piled
        // up and gone.
        most = std::max(most, cache.pageCount());
    }
    EXPECT_EQ(most, 4u);
}

}  // namespace

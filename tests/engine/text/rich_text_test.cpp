/*
 * Checks how markup becomes styled characters and how changes of case treat accented letters. Text
 * that only looks like a tag has to be shown as written.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "engine/util/utf8.h"

TEST(RichText, ShowsEverythingThatIsNotATag) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>año</b> <I>dos</I>", "año dos"},
        {"a<br>b", "a\nb"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<<b>x", "<x"},
        {"<blink>x</blink>", "<blink>x</blink>"},
        {"<color=#12345G>x", "<color=#12345G>x"},
        {"</b></color></link>x", "x"},
        {"cut <link=ta", "cut <link=ta"},
        {"bad \xC3", "bad \uFFFD"},
    };
    for (const auto& [markup, shown] : cases) EXPECT_EQ(RichText::Parse(markup).Plain(), shown) << markup;
}

TEST(RichText, TagsNest) {
    const RichText text =
        RichText::Parse("<b><color=#FF0000>a<b><color=#00ff0080><link=\"tax\">b</link></color></b>c</b>");
    ASSERT_EQ(text.Plain(), "abc");
    EXPECT_EQ(text.characters[1].style.color, 0x00FF0080u);
    EXPECT_EQ(text.links.at(static_cast<size_t>(text.characters[1].style.link)), "tax");
    // Closing the inner bold and colour brings back the outer ones; a colour of six digits gets
    // the full alpha FF.
    EXPECT_EQ(text.characters[2].style, (CharacterStyle{.bold = true, .color = 0xFF0000FFu}));
}

TEST(RichText, EscapedTextIsShownAsWritten) {
    for (const char* text : {"<b>Ñu</b>", "<lt>", "<<link=x>>", "a & b", "{0} [he|she]"}) {
        EXPECT_EQ(RichText::Escape(text).find_first_of("{}[]"), std::string::npos);
        EXPECT_EQ(RichText::Parse(RichText::Escape(text)).Plain(), text);
        // Escapes must still be understood after their letters are raised to capitals.
        EXPECT_EQ(RichText::Parse(Utf8::ToUpper(RichText::Escape(text))).Plain(), Utf8::ToUpper(text));
    }
}

TEST(Utf8, ChangesTheCaseOfAccentedLetters) {
    // The signs ÷ and × lie among the accented letters but have no case, and ÿ is not at the usual
    // distance from its capital.
    EXPECT_EQ(Utf8::ToUpper("peñón güero łódź ÿ ÷ 3"), "PEÑÓN GÜERO ŁÓDŹ Ÿ ÷ 3");
    EXPECT_EQ(Utf8::ToLower("PEÑÓN GÜERO ŁÓDŹ Ÿ × 3"), "peñón güero łódź ÿ × 3");
    EXPECT_EQ(Utf8::ToTitle("¿ÁLAMO d'ORO-río?"), "¿Álamo D'oro-Río?");
    // Counts characters, not bytes: ñ takes two.
    EXPECT_EQ(Utf8::Prefix("ñandú", 2), "ña");
}

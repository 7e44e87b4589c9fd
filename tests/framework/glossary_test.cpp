/*
 * Checks how glossary links are styled in a label and who receives a tap on them. The fixture lays
 * a localized, glossed label over a button and records in one list both button presses and
 * requested terms. Comparing that list with the expected order shows where each tap went.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/glossary/glossary_manager.h"
#include "framework/glossary/glossed_text.h"
#include "framework/macros/macro_manager.h"
#include "sample_scene_test.h"

namespace {

using testing::ElementsAre;

TEST(GlossedTextStyle, WrapsLinksOnceAndLeavesOtherColoursAlone) {
    const Varnel::GlossedTextStyle style{{1, 0, 0, 1}, "<b>", "</b>"};
    const std::string plain = "<b><color=#00FF00>go</color></b> <link=tax>tax</link>";
    const std::string styled = "<b><color=#00FF00>go</color></b> <b><color=#FF0000><link=tax>tax</link></color></b>";
    EXPECT_EQ(style.Apply(plain), styled);
    // Styling text that is already styled must change nothing, or repeated refreshes would nest
    // the tags deeper each time.
    EXPECT_EQ(style.Apply(styled), styled);
    EXPECT_EQ(style.Strip(styled), plain);
}

struct GlossaryTest : SampleSceneTest {
    GlossaryTest() {
        MacroManager::Instance->globalGender = Varnel::Gender::Female;
        // The words are a child of the button's widget, so a tap that no link takes can still
        // reach the button.
        Node& button = Show(R"(<Widget size="900,120"><Button/>
            <Widget name="Words" ><Label size="32" align="center"/><LocalizedText key="Welcome"/><GlossedText/></Widget>
          </Widget>)");
        UseLanguage("es");
        Frames();
        label = button.Find("Words")->GetComponent<Label>();
        button.GetComponent<Button>()->onClick.Add(this, [this] { heard.push_back("button"); });
        GlossaryManager::Instance->OnRequestGlossary.Add(this,
                                                         [this](const std::string& term) { heard.push_back(term); });
    }

    Handle<Label> label;
    std::vector<std::string> heard;
};

TEST_F(GlossaryTest, ATapOnALinkAsksForItsTermAndATapBesideItPressesTheButton) {
    EXPECT_EQ(label->text(),
              "¡Bienvenida! Tu <b><u><color=#17807E><link=budget>presupuesto</link></color></u></b> está listo.");
    Tap(Locate("budget"));
    // 220 pixels to the left is off the link but still inside the button, which is 900 wide.
    Tap(Locate("budget") - Vec2{220, 0});
    EXPECT_THAT(heard, ElementsAre("budget", "button"));
    EXPECT_THAT(GlossaryManager::Instance->Current()->Get("budget")->Terms.at(0), testing::StrCaseEq("presupuesto"));
}

TEST_F(GlossaryTest, WithLinksOffTheTextIsPlainAndTapsPassThrough) {
    // The position is taken while links are on, so both taps hit the same pixel and only the
    // switch decides who hears them.
    const Vec2 link = Locate("budget");
    GlossaryManager::Instance->SetLinksEnabled(false);
    EXPECT_EQ(label->text(), "¡Bienvenida! Tu <link=budget>presupuesto</link> está listo.");
    Tap(link);
    GlossaryManager::Instance->SetLinksEnabled(true);
    Tap(link);
    EXPECT_THAT(heard, ElementsAre("button", "budget"));
}

}  // namespace

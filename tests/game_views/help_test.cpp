/*
 * Walks through the help book, the glossary and the tutorial as a player would, checking page
 * limits, languages and what each view gives back on closing. Views are loaded afresh in each
 * test, and texts are read straight from their labels after a tap or a change of language.
 * Closings are counted through onHide, so a view that closes twice or not at all is noticed.
 */
#include <set>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/util/strings.h"
#include "framework/glossary/glossary_manager.h"
#include "game_views/help/glossary_view.h"
#include "game_views/help/help_view.h"
#include "game_views/help/tutorial_view.h"
#include "support/staged_game_test.h"

using testing::HasSubstr;

namespace {

constexpr auto NEUTRAL = NpcPortrait::ExpressionType::Neutral;

class HelpTest : public StagedGameTest {
protected:
    template <class View>
    View& Loaded(int canvas = Game::CANVAS_PERSISTENT) {
        Load<View>(canvas);
        return ViewManager::View<View>();
    }

    // The name must belong to a node below the view that carries a label, as neither lookup is
    // checked.
    static Label& LabelOf(const BaseView& view, std::string_view name) {
        return *view.node().Find(name)->GetComponent<Label>();
    }
    // A button counts only if it and all its parents are active and it accepts input, so one on a
    // hidden page is not tappable.
    static bool CanTap(const BaseView& view, std::string_view name) {
        const Node& button = *view.node().Find(name);
        return button.activeInHierarchy() && button.GetComponent<Button>()->interactable();
    }
};

TEST_F(HelpTest, EveryPageOfTheBookFitsInBothEditions) {
    for (const std::string edition : {"AMB", "QS"}) {
        Open(edition);
        // Loaded inside the loop, since each edition is opened anew and needs a view of its own.
        HelpView& help = Loaded<HelpView>();
        help.Show();
        for (const std::string tab : {"GameplayTab", "DepartmentsTab"}) {
            stage->TapWidget(tab);
            EXPECT_FALSE(CanTap(help, "Previous"));
            EXPECT_EQ(CanTap(help, "Voice"), tab == "DepartmentsTab");
            std::set<std::string> headers;
            for (int page = 0; page < 10; ++page) {
                // The tab itself opens page 0, so nine taps on Next reach the tenth page.
                if (page > 0) stage->TapWidget("Next");
                stage->Step(0.3f);
                headers.insert(LabelOf(help, "Header").text());
                Inspect(fmt::format("help-{}-{}-{}", edition, tab, page));
            }
            // A set drops duplicates, so ten entries mean that every tap led to a page with a
            // different header.
            EXPECT_EQ(headers.size(), 10u);
            EXPECT_FALSE(CanTap(help, "Next"));
        }
    }
}

TEST_F(HelpTest, TheBookListsDutiesStartsOverAndGivesTheFigureBack) {
    HelpView& help = Loaded<HelpView>();
    // Counted before the book opens, because its figure takes a head out of the shared parts. The
    // count must fall while the book is open and be back at this value after closing.
    const size_t freeHeads = game().actorFactory().GetPartsByType<ActorPartHead>().size();
    help.Show(ServiceType::healthAMB);
    EXPECT_EQ(LabelOf(help, "Header").text(), "Public Health");
    stage->TapWidget("DepartmentTopics/Works");
    UseLanguage("es");
    EXPECT_THAT(LabelOf(help, "Duties").text(), HasSubstr("Repara calles y aceras"));
    EXPECT_LT(game().actorFactory().GetPartsByType<ActorPartHead>().size(), freeHeads);

    stage->TapWidget("Close");
    EXPECT_EQ(game().actorFactory().GetPartsByType<ActorPartHead>().size(), freeHeads);
    session().headId.clear();
    help.Show();
    // Without a department the book opens on its first topic rather than on the page left behind.
    // The header is Spanish because the language was changed above.
    EXPECT_EQ(LabelOf(help, "Header").text(), "Tu meta");
}

TEST_F(HelpTest, TheGlossaryKeepsItsTermAndClosesOnce) {
    GlossaryView& glossary = Loaded<GlossaryView>();
    const Canvas& canvas = *glossary.node().GetComponentInParent<Canvas>();
    const int order = canvas.sortingOrder();
    int closings = 0;
    glossary.onHide.Add(this, [&] { ++closings; });

    // An unknown term is reported as an error and shows nothing. Taking the errors here also
    // checks that there was exactly one.
    GlossaryManager::Instance->RequestGlossary("noSuchTerm");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("noSuchTerm")));
    EXPECT_FALSE(glossary.isShown());

    GlossaryManager::Instance->RequestGlossary("salesTax");
    // A request made while a term is on display is ignored, so the sales tax stays.
    GlossaryManager::Instance->RequestGlossary("budget");
    stage->Step(0.5f);
    EXPECT_EQ(LabelOf(glossary, "Term").text(), "Sales tax");
    // The glossary raises its whole canvas while it is open, and has to restore the old order when
    // it closes.
    EXPECT_GT(canvas.sortingOrder(), order);
    Inspect("glossary");
    UseLanguage("es");
    EXPECT_EQ(LabelOf(glossary, "Term").text(), "Impuesto a las ventas");

    stage->TapWidget("Close");
    // Hiding again while the first closing is still under way must not raise onHide a second time.
    glossary.Hide();
    stage->Step(1);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(canvas.sortingOrder(), order);
}

TEST_F(HelpTest, ATutorialStepsThroughItsMessagesAndCanBeShownAgain) {
    TutorialView& tutorial = Loaded<TutorialView>(Game::CANVAS_DYNAMIC);
    game().SetCountyName("SAN BUENAVENTURA", CountyType::County);
    int closings = 0;
    tutorial.onHide.Add(this, [&] { ++closings; });
    const std::vector<LocalizationKey> messages = {"Tutorial_Game_Intro1", "Tutorial_Game_Intro2",
                                                   "Tutorial_Game_Intro3", "Tutorial_Approval1",
                                                   "Tutorial_Approval2",   "Tutorial_Construction"};
    // The second showing uses the same view and messages, so it fails if the first left its
    // position in the list or its closed state behind.
    for (int showing = 1; showing <= 2; ++showing) {
        tutorial.Show(ServiceType::clerkAMB, NEUTRAL, messages, {});
        for (const LocalizationKey& message : messages) {
            stage->Step(0.5f);
            ASSERT_TRUE(tutorial.isShown());
            if (showing == 1) Inspect(message.ToString());
            stage->TapWidget("Continue");
            // Continue is out of reach right after a tap, so a quick second tap cannot skip a
            // message. The step at the top of the loop gives it time to return.
            EXPECT_FALSE(CanTap(tutorial, "Continue"));
        }
        stage->Step(1);
        EXPECT_EQ(closings, showing);
    }
}

TEST_F(HelpTest, ATutorialsPostProcessorOutlastsAChangeOfLanguageAndKeepsTheLinksStyled) {
    TutorialView& tutorial = Loaded<TutorialView>(Game::CANVAS_DYNAMIC);
    tutorial.Show(ServiceType::clerkAMB, NEUTRAL, {"Tutorial_Department1"}, [](const std::string& text) {
        // The inner call runs first, so a department placeholder brought in by the duty's text is
        // filled in as well. Localize is called on each run and so follows the current language.
        return ReplaceAll(ReplaceAll(text, "[servicebullet]", Localize("Duty_drains")), "[department]", "HERE");
    });
    UseLanguage("es");
    // Plain text leaves out the markup, so the sentence can be compared whole. The next check
    // reads the raw text, where the link tag must directly follow another tag.
    EXPECT_THAT(LabelOf(tutorial, "Message").plainText(), HasSubstr("“Limpia los drenajes pluviales” la hace HERE"));
    EXPECT_THAT(LabelOf(tutorial, "Message").text(), HasSubstr("><link=stormDrain>"));
}

}  // namespace

/*
 * Runs the HUD against a staged game and reads back what a player would see: label texts, flags,
 * animator parameters and button states. A test shows the view, changes the game through its own
 * calls and steps the stage, because counts and flags need time to move before the labels are
 * read. The fixture loads the overlay onto the persistent canvas and shows it first, since the tax
 * and layout tests also work with its help button and indicators. The view is looked up through
 * ViewManager at each use, so the tests hold no copy of its state.
 */
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/util/strings.h"
#include "game_views/crisis/crisis_view.h"
#include "game_views/finance/finance_view.h"
#include "game_views/help/tutorial_view.h"
#include "game_views/hud/hud_flag.h"
#include "game_views/hud/hud_view.h"
#include "game_views/overlay/overlay_view.h"
#include "game_views/request/request_view.h"
#include "support/staged_game_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HudTest : public StagedGameTest {
protected:
    HudTest() {
        Load<OverlayView>(Game::CANVAS_PERSISTENT);
        Load<HUDView, TutorialView>();
        ViewManager::View<OverlayView>().Show();
        game().SetCountyName("PINO", CountyType::County);
    }

    static HUDView& hud() { return ViewManager::View<HUDView>(); }
    static Animator& animator() { return *hud().GetComponent<Animator>(); }
    static std::string Text(std::string_view path) { return hud().node().Find(path)->GetComponent<Label>()->text(); }
    // The words are captured by value, so the returned function owns its text and can be called
    // after the caller's string is gone.
    static TextFunction Say(std::string words) {
        return [words] { return words; };
    }

    /// The flags on screen, the newest first.
    static std::vector<std::string> Flags(std::string_view lane) {
        std::vector<std::string> texts;
        for (Label* label : hud().node().Find(lane)->GetComponentsInChildren<Label>()) {
            // Inserting at the front reverses the order in which the labels are found, which puts
            // the newest first.
            texts.insert(texts.begin(), label->plainText());
        }
        return texts;
    }
};

TEST_F(HudTest, CountsUpFromZeroOnceTheTutorialIsOver) {
    hud().Show(true);
    ViewManager::View<TutorialView>().Show(ServiceType::clerkAMB, NpcPortrait::ExpressionType::Neutral,
                                           "Tutorial_Approval1");
    stage->Step(2);
    // Two seconds are enough for a whole count, as the same step after the tap shows, so a zero
    // here means that counting is held back while the tutorial is open.
    EXPECT_EQ(Text("Funds/Value"), "$0");
    EXPECT_EQ(Text("Rate"), "0%");

    stage->TapWidget("Continue");
    stage->Step(2);
    EXPECT_EQ(Text("Funds/Value"), "$120,000");
    EXPECT_EQ(Text("Approval/Value"), "50%");
    EXPECT_EQ(Text("Income"), "+$12,000/mo");
    // A flag reads as the amount, a space and the reason. This one has no reason, so the space is
    // left at the end.
    EXPECT_THAT(Flags("PopulationLane"), ElementsAre("+10K "));
}

TEST_F(HudTest, AChangeDuringACountGoesOnFromTheNumberShown) {
    hud().Show();
    game().SetApproval(100, false, Say(""));
    stage->Step(0.2f);
    const std::string midway = Text("Approval/Value");
    // Both bounds are strict: the test is worthless unless the count from 50 to 100 is caught
    // under way.
    ASSERT_THAT(std::stoi(midway), testing::AllOf(testing::Gt(50), testing::Lt(100)));
    game().SetApproval(10, true, Say(""));
    // No frame has passed since the new target was set, so the label must still show the number it
    // had reached. A count restarted from 100 or from zero would show here as a jump.
    EXPECT_EQ(Text("Approval/Value"), midway);
    stage->Step(2);
    EXPECT_EQ(Text("Approval/Value"), "10%");
}

TEST_F(HudTest, ComesBackWithThePresentValuesAndLooks) {
    hud().Show();
    hud().EnablePanicTimer();
    game().ChangeFunds(5, Say(""));
    hud().Hide();
    // The funds and the name change while the view is hidden. After Show the labels are read
    // without a step, so they must be right at once and not count up to the new values.
    game().SetFunds(7000, Say(""));
    // The name looks like a tag and a placeholder. Both must come through as plain characters,
    // upper-cased with the rest.
    game().SetCountyName("<b>{1}", CountyType::Parish);
    hud().Show();
    EXPECT_EQ(Text("Funds/Value"), "$7,000");
    EXPECT_EQ(Text("CountyName"), "<B>{1} PARISH");
    // The panic timer was switched on before Hide, and the animator must have the parameter set
    // again after Show.
    EXPECT_TRUE(animator().GetBool("TimerPanic"));
}

TEST_F(HudTest, ApprovalHasThreeLooks) {
    hud().Show();
    const Image& icon = *hud().node().Find("Approval/Badge/Icon")->GetComponent<Image>();
    // The sprite of the starting approval, which is 50% and so belongs to look 1. The loop
    // compares later sprites with it.
    const SpritePtr star = icon.sprite();
    // The values lie on either side of each limit: 19 gives look 3, 20 and 49 give look 2, and 50
    // gives look 1.
    for (const auto& [approval, look] : {std::pair{19, 3}, {20, 2}, {49, 2}, {50, 1}}) {
        game().SetApproval(approval, false, Say(""));
        stage->Frames(2);
        EXPECT_EQ(icon.sprite() == star, look == 1) << approval;
        EXPECT_EQ(animator().GetInteger("ApprovalMeter/Winning"), look) << approval;
    }
}

TEST_F(HudTest, FollowsTheLanguageFlagsIncluded) {
    hud().Show();
    // This reason is looked up by key and must change with the language, whereas the fixed words
    // from Say stay as they are.
    game().ChangeFunds(1'250'000, LocalizedMessage("Alert_Funds_Crisis"));
    game().ChangePopulation(-2000, true, Say("left"));
    stage->Step(1);
    EXPECT_THAT(Flags("FundsLane"), ElementsAre("+$1.25M Crisis response"));
    EXPECT_THAT(Flags("PopulationLane"), ElementsAre("-2,000 left"));
    UseLanguage("es");
    EXPECT_THAT(Flags("FundsLane"), ElementsAre("+$1,25M Respuesta a la crisis"));
    // The starting 120,000 plus the 1,250,000 just added. Spanish groups the digits with spaces
    // and writes the decimal mark of the flag as a comma.
    EXPECT_EQ(Text("Funds/Value"), "$1 370 000");
    // Income follows the population: 2,000 of 10,000 people have left, so 12,000 a month becomes
    // 9,600.
    EXPECT_EQ(Text("Income"), "+$9 600/mes");
    EXPECT_EQ(Text("CountyName"), "CONDADO DE PINO");
}

TEST_F(HudTest, FlagsQueuePushEachOtherOutAndLeave) {
    hud().Show();
    for (const char* reason : {"a", "b", "c"}) game().ChangeApproval(1, false, Say(reason));
    stage->Frames(2);
    // All three changes were made in the same frame, yet one flag is out: the others wait their
    // turn.
    EXPECT_THAT(Flags("ApprovalLane"), ElementsAre("+1% a"));
    stage->Step(1.5f);
    // By now "a" has been pushed out by the two that came after it.
    EXPECT_THAT(Flags("ApprovalLane"), ElementsAre("+1% c", "+1% b"));
    stage->Step(3);
    EXPECT_THAT(Flags("ApprovalLane"), IsEmpty());
}

TEST_F(HudTest, HidingTakesBackMovingAndWaitingFlags) {
    hud().Show();
    // The count before the three changes is the measure: after Hide the pool must hold as many
    // again, with none left behind in the lane.
    const int poolSize = hud().node().Find("FlagPool")->childCount();
    for (const char* reason : {"a", "b", "c"}) game().ChangeApproval(1, false, Say(reason));
    // Short enough that the three flags cannot all have come and gone before the view is hidden.
    stage->Step(0.45f);
    hud().Hide();
    EXPECT_EQ(hud().node().Find("FlagPool")->childCount(), poolSize);
    hud().Show();
    game().ChangeApproval(-1, true, Say("d"));
    stage->Step(1);
    // A queue that survived Hide would bring "b" or "c" back beside "d".
    EXPECT_THAT(Flags("ApprovalLane"), ElementsAre("-1% d"));
}

TEST_F(HudTest, AFlagThatIsUsedAgainGetsItsFullTime) {
    hud().Show();
    // Enough, in three lanes at once, for the pool to come round within one flag's time.
    for (int i = 1; i <= 9; ++i) {
        game().ChangeApproval(1, false, Say(std::to_string(i)));
        game().ChangeFunds(1, Say(std::to_string(i)));
        game().ChangePopulation(1, false, Say(std::to_string(i)));
        stage->Step(0.4f);
    }
    // The last flags were asked for 2.3 seconds ago (0.4 + 1.9) and those before them 2.7. A
    // reused flag that kept the timer of its earlier turn would be gone by now.
    stage->Step(1.9f);
    EXPECT_THAT(Flags("ApprovalLane"), ElementsAre("+1% 9", "+1% 8"));
    EXPECT_THAT(Flags("FundsLane"), ElementsAre("+$1 9", "+$1 8"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(HudTest, TheTaxButtonLocksItselfAndHelpUntilTheReportCloses) {
    Load<Request1View, Request2View, CrisisView, FinanceView>();
    std::string events;
    // Both handlers append to one string, so the final comparison checks the order of the events
    // and that each came once.
    hud().onTaxesOpened.Add(this, [&] { events += "opened "; });
    hud().onTaxesClosed.Add(this, [&] { events += "closed"; });
    const auto usable = [](const Node& root, const char* name) {
        return root.Find(name)->GetComponent<Button>()->interactable();
    };
    const Node& overlay = ViewManager::View<OverlayView>().node();
    hud().Show();
    hud().ShowTaxTutorial();

    stage->TapWidget("TaxPanel/Taxes");
    EXPECT_TRUE(ViewManager::View<FinanceView>().isShown());
    // The three conditions are joined by "or", so each of them has to be false: both buttons
    // locked and the tutorial animation ended.
    EXPECT_FALSE(usable(hud().node(), "Taxes") || usable(overlay, "Help") || animator().GetBool("SalesTaxTutorial"));
    EXPECT_TRUE(session().GetTutorial(TutorialType::TaxButton).completed);
    EXPECT_TRUE(session().GetTutorial(TutorialType::FinanceMidYear).completed);

    ViewManager::View<FinanceView>().Hide();
    stage->Step(1);
    EXPECT_TRUE(usable(hud().node(), "Taxes") && usable(overlay, "Help"));
    EXPECT_EQ(events, "opened closed");
}

TEST_F(HudTest, FitsTheLongestNamesNumbersAndReasons) {
    hud().Show();
    game().onTimeChanged.Raise(90, 240);
    game().ChangeApproval(3, false, LocalizedMessage("Alert_Approval_Complete_Request_Good"));
    stage->Step(1);
    Inspect("hud");

    // Sixteen of the widest letter, the same length as the real name used further down.
    game().SetCountyName(std::string(16, 'W'), CountyType::Parish);
    game().SetSalesTax(0.1f);
    game().SetFunds(8'888'888, Say(""));
    game().SetPopulation(48'888, false, Say(""));
    game().SetApproval(100, false, Say(""));
    stage->Step(1);
    Inspect("hud-full");

    game().SetCountyName("SAN BUENAVENTURA", CountyType::Parish);
    hud().ShowTaxTutorial();
    hud().DisableTimer();
    hud().EnablePanicTimer();
    game().SetApproval(12, true, Say(""));
    ViewManager::View<OverlayView>().ShowHelpCallout();
    UseLanguage("es");
    // The language is Spanish by now, so this sends each Spanish alert text through the lane it
    // belongs to.
    for (const std::string& key : LanguageManager::Instance->Current().Keys()) {
        // The key is copied because the reason may be called after this turn of the loop. The
        // bracketed month is replaced so that the flag is measured with a real word in it.
        const TextFunction reason = [key] { return ReplaceAll(Localize(key), "[Previous Month]", "mayo"); };
        if (key.starts_with("Alert_Funds")) game().ChangeFunds(-188'000, reason);
        if (key.starts_with("Alert_Pop")) game().ChangePopulation(-2888, true, reason);
        if (key.starts_with("Alert_Approval")) game().ChangeApproval(-10, true, reason);
    }
    // Sixteen steps of 0.3 seconds follow the flags for 4.8 seconds, checking for overflow as they
    // move through the lanes.
    for (int flag = 0; flag < 16; ++flag) {
        stage->Step(0.3f);
        EXPECT_THAT(ListOverflowingLabels(), IsEmpty());
    }
    ViewManager::View<OverlayView>().ShowSavingIndicator();
    stage->Step(0.4f);
    Inspect("hud-alarm");
}

}  // namespace

/*
 * Drives the dialog, edition choice, loading, credits and freeze views on a staged game, with taps
 * and simulated time. Callbacks leave their words in a list held by the fixture, whose order shows
 * which answers ran and how often. Each test loads its view before using it, and steps the stage
 * wherever an animation has to finish first.
 */
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game_views/front/credits_view.h"
#include "game_views/front/freeze_view.h"
#include "game_views/front/game_version_select_view.h"
#include "game_views/front/generic_message_view.h"
#include "game_views/front/loading_view.h"
#include "support/staged_game_test.h"

using testing::ElementsAre;

namespace {

class FrontViews : public StagedGameTest {
protected:
    template <class View>
    View& Loaded() {
        Load<View>(Game::CANVAS_LOADING);
        return ViewManager::View<View>();
    }

    // The returned action holds its own copy of the word, so it can run long after the call, but
    // it writes to the fixture and must not outlive it.
    Action Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    std::vector<std::string> heard;
};

constexpr const char* HEADER = "GenericMessageView/Title/Difficulty";
constexpr const char* MESSAGE = "GenericMessageView/Content/Difficulty";
constexpr const char* NORMAL = "GenericMessageView/Button/Normal";
constexpr const char* FAST = "GenericMessageView/Button/Fast";

// The first question offers Yes and No, while the final true turns the second into a notice with a
// single Okay, which runs the first of the two actions. Hence "blue" is heard and "second yes" is
// not.
TEST_F(FrontViews, AnAnswerMayAskTheNextQuestionAndADoubleTapDoesNotAnswerIt) {
    auto& dialog = Loaded<GenericMessageView>();
    dialog.Show(
        HEADER, MESSAGE, NORMAL, FAST, Note("no"),
        [&] {
            // The dialog is already hidden when the answer runs. Were it hidden afterwards, the
            // question asked here would vanish at once.
            EXPECT_FALSE(dialog.isShown());
            dialog.Show(HEADER, MESSAGE, NORMAL, FAST, Note("blue"), Note("second yes"), true);
        },
        false);
    stage->Step(0.5f);
    EXPECT_FALSE(stage->FindWidget("Okay"));
    // The position is kept because the first tap takes the Yes button away, and the second has to
    // land on the same spot.
    const Vec2 yes = stage->FindWidget("Yes")->rect.center();
    stage->Tap(yes);
    stage->Tap(yes);
    stage->Step(0.5f);
    Inspect("dialog");
    EXPECT_FALSE(stage->FindWidget("No"));
    stage->TapWidget("Okay");
    EXPECT_THAT(heard, ElementsAre("blue"));
    EXPECT_FALSE(dialog.isShown());
}

TEST_F(FrontViews, ANoticeReplacesAQuestionAndItsHook) {
    auto& dialog = Loaded<GenericMessageView>();
    dialog.onShow.Add(this, [&](BaseView&) { heard.push_back("shown"); });
    dialog.ShowWithRefresh(
        HEADER, FAST, [](Label& label) { label.SetText(label.text() + "?"); }, NORMAL, NORMAL, Note("no"), Note("yes"),
        true);
    stage->Step(0.5f);
    UseLanguage("es");
    // A change of language localizes the text anew and then runs the hook again, so there is
    // exactly one question mark.
    EXPECT_EQ(stage->FindWidget("Message")->text, "Rápido?");

    dialog.Show(HEADER, FAST, NORMAL, Note("dismissed"));
    EXPECT_EQ(stage->FindWidget("Message")->text, "Rápido");
    EXPECT_FALSE(stage->FindWidget("Yes"));
    stage->TapWidget("Okay");
    // Replacing the text of an open dialog does not raise onShow again, and the answers of the
    // replaced question are dropped unheard.
    EXPECT_THAT(heard, ElementsAre("shown", "dismissed"));
}

TEST_F(FrontViews, TheEditionChoiceReadsInBothLanguagesAtOnce) {
    auto& loading = Loaded<LoadingView>();
    auto& choice = Loaded<GameVersionSelectView>();
    loading.Show();
    Inspect("loading");
    choice.onAmbrelSelect.Add(this, Note("Ambrel"));
    choice.onQuessaSelect.Add(this, Note("Quessa"));
    choice.Show();
    stage->TapWidget("Quessa");
    stage->TapWidget("Ambrel");
    EXPECT_THAT(heard, ElementsAre("Quessa", "Ambrel"));
    Inspect("editions");

    const auto labels = choice.node().GetComponentsInChildren<Label>();
    for (const std::string key :
         {"Core/EditionSelect/Header", "Core/EditionSelect/Ambrel", "Core/EditionSelect/Quessa"}) {
        // The text is looked up in one language and then searched for with the other one active.
        // Spanish must therefore be on a label while the game is in English, and the reverse.
        for (const auto& [shown, spoken] : {std::pair("en", "es"), std::pair("es", "en")}) {
            UseLanguage(spoken);
            const std::string text = Localize(key);
            UseLanguage(shown);
            EXPECT_THAT(labels, testing::Contains(testing::Property(&Label::text, text)));
        }
    }
}

TEST_F(FrontViews, TheCreditsCrawlRoundAndCannotBeDraggedAway) {
    auto& credits = Loaded<CreditsView>();
    credits.Show();
    stage->Step(0.5f);
    Inspect("credits");
    auto& list = *credits.node().GetComponentInChildren<ScrollView>();
    const auto position = [&] { return list.verticalNormalizedPosition(); };
    ASSERT_TRUE(stage->StepUntil([&] { return position() < 0.45f; }, 60));
    Inspect("credits-middle");
    // The crawl runs past the end of the list, below 0, before it jumps to above 1, so positions
    // outside 0 to 1 are normal here.
    ASSERT_TRUE(stage->StepUntil([&] { return position() < -0.11f; }, 60));
    ASSERT_TRUE(stage->StepUntil([&] { return position() > 1.12f; }, 2));

    Input::Get().PressPointer({640, 360});
    stage->Frames();
    // While the pointer is held the crawl rests, so 0.5 is still 0.5 half a second later. Pulls
    // too far are brought back to the limits: -2 to -0.1 and 2 to 1.13.
    for (const auto& [pulledTo, heldAt] : {std::pair(-2.f, -0.1f), std::pair(2.f, 1.13f), std::pair(0.5f, 0.5f)}) {
        list.SetVerticalNormalizedPosition(pulledTo);
        stage->Step(0.5f);
        EXPECT_NEAR(position(), heldAt, 0.001f);
    }
}

TEST_F(FrontViews, TheFreezeOverlayFadesBeforeItHides) {
    auto& freeze = Loaded<FreezeView>();
    // The second round shows that a finished fade leaves the overlay able to appear and fade
    // again.
    for (int time = 0; time < 2; ++time) {
        freeze.Show();
        stage->Step(1);
        freeze.Hide();
        EXPECT_TRUE(freeze.isShown());
        stage->Step(1);
        EXPECT_FALSE(freeze.isShown());
    }
}

}  // namespace

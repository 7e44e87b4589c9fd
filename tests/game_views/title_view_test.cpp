/*
 * Drives the title screen by taps, key presses and time, and records its events as words in one
 * list, so that a single comparison checks which events came, how often and in what order. Show
 * plays the splash first, while Show(true) goes straight to the buttons. The message view is
 * loaded as well, for the question asked before a change of edition.
 */
#include "game_views/title/title_view.h"

#include "game_views/front/generic_message_view.h"
#include "support/staged_game_test.h"

using testing::ElementsAre;

namespace {

class Title : public StagedGameTest {
protected:
    TitleView& LoadTitle() {
        Load<GenericMessageView>(Game::CANVAS_LOADING);
        Load<TitleView>();
        auto& title = ViewManager::View<TitleView>();
        // One test loads the title once for each edition, so the words of the round before have to
        // go.
        heard.clear();
        title.onSplashComplete.Add(this, Note("splash"));
        title.onNewGame.Add(this, Note("new"));
        title.onContinue.Add(this, Note("continue"));
        title.onChangeVersion.Add(this, Note("edition"));
        title.onHide.Add(this, [this](BaseView&) { heard.push_back("hidden"); });
        return title;
    }

    Action Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    void DoubleTap(const char* button) {
        // The place is found once, so the second tap lands on the same spot whatever the first has
        // changed.
        const Vec2 place = stage->FindWidget(button)->rect.center();
        stage->Tap(place);
        stage->Tap(place);
    }

    std::vector<std::string> heard;
};

TEST_F(Title, EachEditionPlaysItsSplashOnceAndShowsOnlyItsOwnScreen) {
    for (const auto& [code, own, other] : {std::tuple("AMB", "Ambrel", "Quessa"), {"QS", "Quessa", "Ambrel"}}) {
        Open(code);
        TitleView& title = LoadTitle();
        title.Show();
        stage->Step(0.5f);
        Inspect("splash");
        stage->Step(1);
        Inspect(std::string("crest-") + code);
        EXPECT_THAT(heard, testing::IsEmpty());
        stage->Step(6);
        EXPECT_THAT(heard, ElementsAre("splash"));
        EXPECT_TRUE(title.node().Find(own)->activeSelf());
        EXPECT_FALSE(title.node().Find(other)->activeSelf());
        // Without EnableResume there is no game to continue and so no button for it.
        EXPECT_FALSE(stage->FindWidget("Continue"));
        title.EnableResume();
        Inspect(std::string("title-") + code);
    }
}

TEST_F(Title, EachPressSkipsOneMarkAndASkippedSplashNeverCompletes) {
    TitleView& title = LoadTitle();
    title.Show();
    stage->Press(Key::Return);
    stage->Tap({640, 660});
    // Return and the first tap have each skipped one mark; the second tap skips the last and
    // completes the splash.
    EXPECT_THAT(heard, testing::IsEmpty());
    stage->Tap({640, 660});
    EXPECT_THAT(heard, ElementsAre("splash"));

    title.Hide();
    title.Show(true);
    // Six seconds would let any splash still running finish and add a second "splash".
    stage->Step(6);
    EXPECT_THAT(heard, ElementsAre("splash", "hidden"));
    EXPECT_TRUE(stage->FindWidget("NewGame")->enabled);
}

TEST_F(Title, ADoubleTapStartsOneGameAndTheExitCallsBackOnceBeforeHiding) {
    TitleView& title = LoadTitle();
    title.Show(true);
    stage->Step(1);
    DoubleTap("NewGame");
    // The first tap locks the buttons until EnableButtons, and offering a resume must not unlock
    // this one.
    title.EnableResume();
    EXPECT_FALSE(stage->FindWidget("Continue")->enabled);

    title.EnableButtons();
    title.onContinue.Add(this, [&] { title.AnimateOut(Note("out")); });
    DoubleTap("Continue");
    stage->Step(1);
    // The title is shown once more to check that the callback given to AnimateOut is not kept and
    // called again.
    title.Show(true);
    stage->Step(1);
    EXPECT_THAT(heard, ElementsAre("new", "continue", "out", "hidden"));
}

TEST_F(Title, AnimatingOutDuringTheSplashStillFinishes) {
    TitleView& title = LoadTitle();
    title.Show();
    stage->Step(0.5f);
    title.AnimateOut(Note("out"));
    stage->Step(6);
    // There is no "splash" in the list: animating out ends it without completing it.
    EXPECT_THAT(heard, ElementsAre("out", "hidden"));
}

TEST_F(Title, AChangeOfEditionIsConfirmedFirst) {
    LoadTitle().Show(true);
    stage->TapWidget("Language");
    EXPECT_TRUE(stage->FindWidget("Nuevo juego"));
    for (const char* answer : {"No", "Yes"}) {
        stage->TapWidget("ChangeEdition");
        // On the second round this also proves that the "No" of the first changed nothing.
        EXPECT_THAT(heard, testing::IsEmpty());
        stage->TapWidget(answer);
    }
    EXPECT_THAT(heard, ElementsAre("edition"));
}

}  // namespace

/*
 * Plays the yearly finance report on a staged game, tapping its widgets and comparing both the
 * order of its events and the sums it draws. Handlers attached in the fixture append to one shared
 * story, and so does the code that reads the messages, so a single string shows how speech,
 * booking, tax rates and closing interleave. The view is loaded first, then the session's year and
 * books are set, and only then is the report shown.
 */
#include "game_views/finance/finance_view.h"

#include <fmt/ranges.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/localization/localized_text.h"
#include "game_views/finance/year_graph.h"
#include "support/staged_game_test.h"

namespace {

using testing::ElementsAre;
using Type = FinanceView::Type;

/// 10,000 residents at 5% pay $12,000 of sales tax a month and $150,000 of property tax a year.
class FinanceViewTest : public StagedGameTest {
protected:
    FinanceViewTest() {
        // Pinned, so that tuning the game does not change the sums below.
        auto& tuning = const_cast<Settings&>(game().settings());
        // With the 5% rates, 10,000 residents x 24 x 0.05 gives $12,000 a month, and 10,000 x 300
        // x 0.05 gives $150,000 a year.
        tuning.averagePurchases = 24;
        tuning.averageProperty = 300;
        session().population = 10'000;

        Load<FinanceView>();
        // The revenue reaches the session's books only through this handler. Without the addition,
        // the bars drawn after booking would still show the amounts from SetBooks.
        view().onAddYearlyRevenue.Add(this, [this] {
            story.push_back("book");
            session().GetYear(session().year).fundsEarned += game().GetYearlyRevenue();
        });
        view().onTaxesChanged.Add(this, [this](float sales, float property) {
            story.push_back(fmt::format("rates {} {}", sales, property));
        });
        view().onHide.Add(this, [this] { story.push_back("hide"); });
    }

    static FinanceView& view() { return ViewManager::instance->View<FinanceView>(); }
    template <class T>
    static T& Part(std::string_view path) {
        return *view().node().Find(path)->GetComponent<T>();
    }
    static std::string Text(std::string_view path) { return Part<Label>(path).text(); }

    // Also makes the given year the current one, so after several calls the session stands in the
    // year set last.
    static void SetBooks(int year, int earned, int spent, int perks = 0) {
        session().year = year;
        Session::StateYear& books = session().GetYear(year);
        books.fundsEarned = earned;
        books.onetimeExpenses = spent;
        books.perkFunds = perks;
    }

    bool CanTap(std::string_view path) {
        const auto widget = stage->FindWidget(path);
        return widget && widget->enabled;
    }

    void TapBar(const std::string& segment) {
        const Vec2 middle = Part<RectTransform>(segment + "/Bar").PixelRect().center();
        // Tap counts y from the opposite edge to PixelRect on the 720-high stage, so a middle at y
        // 200 is tapped at 520.
        stage->Tap({middle.x, 720 - middle.y});
        stage->Step(0.3f);
    }

    /// Answers every message until the steppers come up or the report closes.
    void Listen(bool inspect = false) {
        // Either button or a closed report ends the wait, but only a tappable Continue enters the
        // body. Confirm or closing therefore ends the loop without a tap.
        while (stage->StepUntil([&] { return CanTap("Continue") || CanTap("Confirm") || !view().isShown(); }) &&
               CanTap("Continue")) {
            const std::string key = Part<LocalizedText>("Speech").Key().ToString();
            // Keeps what follows the last underscore, so a key ending in "_Tutorial1" is noted as
            // "Tutorial1". Without an underscore, npos + 1 wraps to 0 and the whole key is kept.
            story.push_back(key.substr(key.rfind('_') + 1));
            stage->Step(0.3f);
            if (inspect) Inspect("finance-" + story.back());
            stage->TapWidget("Continue");
            stage->Frames(2);
        }
    }

    // Runs one report to its end and returns its story as one comma-separated line. Exchanging the
    // story for an empty one lets the next call start clean.
    std::string PlayThrough(Type type, bool inspect = false) {
        view().Show(type);
        Listen(inspect);
        // A report that closes after its messages, as EndOfYearLast does, has no Confirm to tap.
        // The others may speak again after it, which the second Listen picks up.
        if (view().isShown()) {
            stage->TapWidget("Confirm");
            stage->Frames(2);
            Listen(inspect);
        }
        return fmt::format("{}", fmt::join(std::exchange(story, {}), ", "));
    }

    std::vector<std::string> story;
};

// All the cases share one view, so something left over from one mode would show up in the story of
// the next. The end-of-year modes book before they speak of funds, and the rates are always
// announced before the hide.
TEST_F(FinanceViewTest, EachModeTellsItsStoryAndRaisesItsEventsOnce) {
    const struct {
        Type type;
        int year;
        int spent;
        const char* story;
    } cases[] = {
        {Type::EndOfYearFirst, 0, 200'000,
         "Tutorial1, Tutorial2, book, Funds, Tutorial3, Tutorial5, Goodbye, rates 0.05 0.05, hide"},
        {Type::EndOfYearTutorial, 1, 450'000, "book, Funds, Tutorial5, Goodbye, rates 0.05 0.05, hide"},
        {Type::EndOfYear, 2, 270'000, "book, Funds, Adjust, Goodbye, rates 0.05 0.05, hide"},
        {Type::EndOfYearLast, 3, 290'000, "book, Funds, Last, hide"},
        {Type::InGameTutorial, 3, 100'000, "Tutorial, rates 0.05 0.05, hide"},
        {Type::InGame, 3, 100'000, "rates 0.05 0.05, hide"},
    };
    for (const auto& c : cases) {
        SetBooks(c.year, 300'000, c.spent, c.year * 2000);
        EXPECT_EQ(PlayThrough(c.type, true), c.story);
    }
}

TEST_F(FinanceViewTest, ACountyWithoutTaxesOrFundsStillGetsThroughTheReview) {
    // Zero rates make the booked revenue zero despite the 10,000 residents. With nothing earned
    // either, the Funds message drops out of both stories, while booking and the closing events
    // remain.
    session().salesTax = session().propertyTax = 0;
    SetBooks(1, 0, 0);
    EXPECT_EQ(PlayThrough(Type::EndOfYear), "book, Adjust, Goodbye, rates 0 0, hide");
    EXPECT_EQ(PlayThrough(Type::EndOfYearTutorial), "book, Tutorial5, Goodbye, rates 0 0, hide");
}

TEST_F(FinanceViewTest, MidYearOnlyTheSalesTaxStepsAndOnlyWithinItsBounds) {
    session().month = 6;
    SetBooks(0, 190'000, 80'000);
    view().Show(Type::InGame);
    stage->Step(1);
    EXPECT_FALSE(CanTap("PropertyTax/Increase") || CanTap("PropertyTax/Decrease"));
    EXPECT_EQ(Text("Line3/Cash"), "$900,000");  // $778,000 at the highest rates.
    // $190,000 already earned, $150,000 of property tax and six more months of sales tax at
    // $12,000 make $412,000.
    EXPECT_EQ(Text("Year1/IncomeTotal"), "$412K");

    const auto preview = [] { return Part<LocalizedText>("Approval/Text").Key().ToString(); };
    // Five steps of one point lead from 5% to the upper bound of 10%. Six months then bring 6 x
    // $24,000 = $144,000, and the total becomes 190 + 150 + 144 = 484 thousand.
    for (int step = 0; step < 5; ++step) stage->TapWidget("SalesTax/Increase");
    EXPECT_FALSE(CanTap("SalesTax/Increase"));
    EXPECT_EQ(Text("SalesTax/Value"), "10%");
    EXPECT_EQ(Text("Flag/Amount"), "$144,000");
    EXPECT_EQ(Text("Year1/IncomeTotal"), "$484K");
    EXPECT_THAT(preview(), testing::EndsWith("Negative"));
    Inspect("finance-raise");

    // The preview compares with the rate at opening, not with the previous tap: back at 5% it
    // reports no change although the last taps were all cuts.
    for (int step = 0; step < 5; ++step) stage->TapWidget("SalesTax/Decrease");
    EXPECT_THAT(preview(), testing::EndsWith("NoChange"));
    for (int step = 0; step < 5; ++step) stage->TapWidget("SalesTax/Decrease");
    EXPECT_FALSE(CanTap("SalesTax/Decrease"));
    EXPECT_THAT(preview(), testing::EndsWith("Positive"));

    UseLanguage("es");
    EXPECT_EQ(Text("Line3/Cash"), "$900 000");
    // At a rate of 0% only the $190,000 earned and the $150,000 of property tax are left.
    EXPECT_EQ(Text("Year1/IncomeTotal"), "$340mil");

    stage->TapWidget("Confirm");
    stage->Step(1);
    EXPECT_THAT(story, ElementsAre("rates 0 0.05", "hide"));
    // The view hands the chosen rates to its event and leaves the session alone. The handler here
    // only notes them, so the old rate stays.
    EXPECT_EQ(session().salesTax, 0.05f);
}

TEST_F(FinanceViewTest, TheThumbAndTheLockNoteGoBackWhenTheyNoLongerHold) {
    // Taken before the report is first shown, so the comparison below also proves that the thumb
    // returns to its initial sprite.
    const SpritePtr level = Part<Image>("Thumb").sprite();
    view().Show(Type::InGame);
    stage->Step(1);
    stage->TapWidget("SalesTax/Increase");
    stage->Frames(2);
    EXPECT_NE(Part<Image>("Thumb").sprite(), level);
    stage->TapWidget("SalesTax/Decrease");
    stage->Frames(2);
    EXPECT_EQ(Part<Image>("Thumb").sprite(), level);
    EXPECT_THAT(Text("PropertyTax/Note"), testing::StartsWith("Locked"));
    stage->TapWidget("Confirm");
    stage->Step(1);

    view().Show(Type::EndOfYear);
    // The messages must be answered first, as the steppers come up only after them.
    Listen();
    EXPECT_THAT(Text("PropertyTax/Note"), testing::StartsWith("Owners pay it"));
}

// Follows money from one column to the next: booking lifts year 3 from $500,000 to $650,000, and
// the $400,000 spent leaves $250,000 as the funds of year 4.
TEST_F(FinanceViewTest, NextYearsColumnAddsUpAndEachBarNamesItsAmount) {
    SetBooks(0, 420'000, 260'000);
    SetBooks(1, 510'000, 480'000);
    SetBooks(2, 500'000, 400'000, 10'000);
    session().month = 11;
    view().Show(Type::EndOfYear);
    stage->Step(0.3f);
    TapBar("Year3/Costs");
    EXPECT_FALSE(stage->FindWidget("Flag/Cloth/Amount")) << "while the revenue is being booked";

    Listen();
    EXPECT_EQ(Text("Year4/IncomeTotal"), "$664K");
    const std::pair<const char*, const char*> amounts[] = {{"Year3/Costs", "$400,000"}, {"Year3/Funds", "$650,000"},
                                                           {"Year4/Funds", "$250,000"}, {"Year4/Perks", "$10,000"},
                                                           {"Year4/Sales", "$144,000"}, {"Year4/Property", "$150,000"}};
    for (const auto& [segment, amount] : amounts) {
        TapBar(segment);
        EXPECT_EQ(Text("Flag/Amount"), amount) << segment;
    }
    EXPECT_TRUE(stage->FindWidget("Flag/Cloth/Amount"));

    stage->TapWidget("PropertyTax/Decrease");
    // One point of property tax is 10,000 x 300 x 0.01 = $30,000, which takes the total from 664
    // to 634 thousand.
    EXPECT_EQ(Text("Year4/IncomeTotal"), "$634K");
    const YearGraph& next = Part<YearGraph>("Year4");
    // Property is the top segment and Funds the bottom one, so their tops stand in the ratio of
    // the whole total to the funds, 634 / 250 = 2.536.
    EXPECT_NEAR(next.GetTopOf(FinanceBar::Type::Property).y / next.GetTopOf(FinanceBar::Type::Funds).y, 634 / 250.f,
                0.01f);
    stage->Step(0.3f);
    Inspect("finance-plan");
}

TEST_F(FinanceViewTest, AReportHiddenDuringAnAnimationStartsAfresh) {
    view().Show(Type::EndOfYear);
    stage->Frames(2);
    view().Hide();
    // Drops whatever the interrupted report noted, so a late booking or message from it would
    // stand out in the next story.
    story.clear();
    EXPECT_EQ(PlayThrough(Type::InGameTutorial), "Tutorial, rates 0.05 0.05, hide");
}

}  // namespace

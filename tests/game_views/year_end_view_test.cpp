/*
 * Checks the year-end newsletter in two ways. Some tests call ChooseResidentStories directly and
 * count which stories and faces it picks from the session; others show the view and read its
 * texts, graph line, heads and articles. The session is the shared input: population by month,
 * approval, completed requests and constructions are set first, and the view is shown afterwards.
 * The last test puts the texts of both editions and languages into the page at its narrowest and
 * looks for labels that overflow.
 */
#include "game_views/year_end/year_end_view.h"

#include <set>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/localization/localized_text.h"
#include "game_views/help/help_view.h"
#include "game_views/year_end/resident_stories.h"
#include "support/staged_game_test.h"

namespace {

class YearEndViewTest : public StagedGameTest {
protected:
    YearEndViewTest() {
        Load<YearEndView>();
        // The lowest and highest months lie inside the year, not at its ends, so the graph's
        // limits cannot be mistaken for the first and last values.
        session().monthlyPopulation = {9500, 9700, 9400, 10100, 10600, 10500, 11200, 11900, 11700, 12000, 12345, 12200};
    }

    static YearEndView& view() { return ViewManager::View<YearEndView>(); }
    static std::string Text(std::string_view path) { return view().node().Find(path)->GetComponent<Label>()->text(); }

    /// Completes requests that show their own resident, one for each of these heads.
    static void Complete(std::vector<std::string> headIds, int year = 0) {
        for (const ContentRequest& request : game().content.GetRequests()) {
            Session::StateRequest& state = session().GetRequest(request.id);
            // Requests that are already complete are passed over, so repeated calls add to each
            // other. Heads are handed out from the back of the list, and the check below fails if
            // the content has too few requests.
            if (headIds.empty() || !request.sameBobble || state.yearCompleted >= 0) continue;
            state = {{request.id}, Session::StateRequest::State::Complete, year, headIds.back()};
            headIds.pop_back();
        }
        ASSERT_THAT(headIds, testing::IsEmpty());
    }

    static std::vector<ResidentStory> Stories(int count, const std::vector<std::string>& heads = {"a", "b", "c", "d"}) {
        return ChooseResidentStories(session(), game().content, heads, count);
    }

    // The keys go into a set, so a size equal to the number expected also proves that no complaint
    // was used twice.
    static auto Complaints(const std::vector<ResidentStory>& stories) {
        std::set<std::string> keys;
        for (const ResidentStory& story : stories) {
            if (story.key.ToString().starts_with("Newsletter_Resident_Negative")) keys.insert(story.key.ToString());
        }
        return keys;
    }

    static auto Heads(const std::vector<ResidentStory>& stories) {
        std::vector<std::string> heads;
        for (const ResidentStory& story : stories) heads.push_back(story.headId);
        return heads;
    }
};

TEST_F(YearEndViewTest, ReportsTheYearInEitherLanguage) {
    session().countyName = "<b>Peña";
    session().approval = 62;
    Complete({"MaleCap", "FemaleAfro"});
    // Completed in another year, so it must not be counted: the page says 2, not 3.
    Complete({"MaleCap"}, 1);
    view().Show();
    stage->Step(1.5f);
    Inspect("newsletter");

    EXPECT_TRUE(stage->FindWidget("<B>PEÑA"));
    EXPECT_EQ(Text("Requests/Text"), "Requests<br>fulfilled: 2");
    EXPECT_EQ(Text("Approval/Text"), "Approval<br>rating: 62%");
    EXPECT_EQ(Text("Change"), "Population: 9,500 to 12,200");
    // Of the two limits 12,345 is shortened to "12K", while 9,400 is written in full.
    EXPECT_EQ(Text("Lowest") + " " + Text("Highest"), "9,400 12K");
    UseLanguage("es");
    EXPECT_EQ(Text("Change"), "Población: de 9 500 a 12 200");
    EXPECT_EQ(Text("Lowest") + " " + Text("Highest"), "9 400 12mil");
}

TEST_F(YearEndViewTest, SmallChangesDrawALowLineAndReadAsSteady) {
    const int notable = game().settings().newsletterMinPop;
    const int range = game().settings().newsletterGraphMinPop;
    // The limit itself already counts as a change: one person fewer in either direction reads as
    // "Unchanged". The last case goes beyond the range of the graph.
    const std::pair<int, const char*> cases[] = {{0, "Unchanged"},           {notable - 1, "Unchanged"},
                                                 {1 - notable, "Unchanged"}, {notable, "Increased"},
                                                 {-notable, "Decreased"},    {3 * range, "Increased"}};
    for (const auto& [change, trend] : cases) {
        session().monthlyPopulation.fill(5000);
        session().monthlyPopulation.back() += change;
        view().Show();
        stage->Frames();
        EXPECT_EQ(Text("Trend"), Localize(std::string("Newsletter_Population_") + trend));
        const Vec2 area = view().node().Find("Graph")->GetComponent<RectTransform>()->size();
        // The line ends at the right edge, as high as the change's share of the range. A change of
        // three times the range is held at the top, and a loss at the bottom.
        const Vec2 end{area.x, area.y * Clamp01(static_cast<float>(change) / static_cast<float>(range))};
        EXPECT_EQ(view().node().GetComponentInChildren<LineRenderer>()->points().back(), end) << change;
        EXPECT_EQ(view().node().Find("End")->localPosition().xy(), end);
        view().Hide();
    }
}

TEST_F(YearEndViewTest, ComplaintsFillWhatRequestsAndApprovalLeave) {
    EXPECT_EQ(Complaints(Stories(6)).size(), 6);
    Complete({"a", "b", "c", "d", "a"});
    session().approval = 49;
    // Five requests are complete, yet at 49% approval two of the four places go to complaints. At
    // 50% the five requests fill five of six places and leave one.
    EXPECT_EQ(Complaints(Stories(4)).size(), 2);
    session().approval = 50;
    EXPECT_EQ(Complaints(Stories(6)).size(), 1);
}

TEST_F(YearEndViewTest, FacesRepeatOnlyWhenThereAreNoOthers) {
    // Both faces are used before the first comes round again. With no faces at all the stories are
    // still made, with empty ids.
    EXPECT_THAT(Heads(Stories(3, {"a", "b"})), testing::ElementsAre("a", "b", "a"));
    EXPECT_THAT(Heads(Stories(7, {})), testing::Each(""));
    // Four of the five requests have the head "d", so a blind choice would often show it twice.
    // Repeating the choice ten times makes a lucky result unlikely.
    Complete({"d", "d", "d", "d", "c"});
    for (int i = 0; i < 10; ++i) EXPECT_THAT(Heads(Stories(2)), testing::UnorderedElementsAre("c", "d"));
}

TEST_F(YearEndViewTest, OneStoryIsAboutTheFirstThingBuiltThisYear) {
    const auto& constructions = game().content.GetConstructions();
    session().year = 1;
    // The comparison gives year 0 for the first construction and year 1 for the next two. With the
    // session in year 1, the story must be about index 1.
    for (int i = 0; i < 3; ++i) session().GetConstruction(constructions[i].id).yearBuilt = i > 0;
    const auto stories = Stories(3);
    EXPECT_EQ(Complaints(stories).size(), 2);
    EXPECT_THAT(stories, testing::Contains(testing::Field(&ResidentStory::key, constructions[1].newsletterKey)));
}

TEST_F(YearEndViewTest, ArticlesDoNotRepeatAndHeadsGoBackToThePool) {
    // Counted before the view has borrowed any heads; the same number has to be free after eight
    // showings.
    const size_t freeHeads = game().actorFactory().GetPartsByType<ActorPartHead>().size();
    int closings = 0;
    view().onHide.Add(this, [&] { ++closings; });
    std::set<std::string> headers;
    for (int year = 0; year < 8; ++year) {
        view().Show();
        headers.insert({Text("Article1/Header"), Text("Article2/Header")});
        EXPECT_EQ(view().node().GetComponentsInChildren<ActorPartHead>().size(), 3);
        stage->TapWidget("Leave");
        // Gives the view time to close, so that the next showing starts from a hidden one.
        stage->Step(1);
    }
    // Eight years with two articles each. A repeated article would make the set smaller than 16.
    EXPECT_EQ(headers.size(), 16);
    EXPECT_EQ(closings, 8);
    EXPECT_EQ(game().actorFactory().GetPartsByType<ActorPartHead>().size(), freeHeads);
}

TEST_F(YearEndViewTest, TooFewArticlesLeaveASlotEmpty) {
    // The content hands out its articles as const, so the cast is what lets the test shorten the
    // list. It must happen before Show picks from it.
    const_cast<std::vector<ContentArticle>&>(game().content.GetArticles()).resize(1);
    view().Show();
    EXPECT_TRUE(view().node().Find("Article1/Header")->activeSelf());
    EXPECT_FALSE(view().node().Find("Article2/Header")->activeSelf());
}

TEST_F(YearEndViewTest, TheHelpBookHidesThePicturesOnlyWhileBothAreOpen) {
    Load<HelpView>(Game::CANVAS_PERSISTENT);
    BaseView& help = ViewManager::View<HelpView>();
    const auto shown = [] {
        return std::pair(view().node().Find("Graph")->activeSelf(),
                         view().node().GetComponentInChildren<SpriteRenderer>()->enabled());
    };
    view().Show();
    help.Show();
    EXPECT_EQ(shown(), std::pair(false, false));
    help.Hide();
    EXPECT_EQ(shown(), std::pair(true, true));

    // The other order: the help book is already open when the newsletter is shown, and the
    // pictures are visible.
    view().Hide();
    help.Show();
    view().Show();
    EXPECT_EQ(shown(), std::pair(true, true));
}

TEST_F(YearEndViewTest, EveryStoryAndArticleFitsTheNarrowestPage) {
    // Setting the key on one label tries a text in its real place without having to bring about
    // the story that would use it.
    const auto show = [](std::string_view path, const LocalizationKey& key) {
        view().node().Find(path)->GetComponent<LocalizedText>()->SetKey(key);
        EXPECT_THAT(ListOverflowingLabels(), testing::IsEmpty()) << key.ToString();
    };
    for (const char* edition : {"AMB", "QS"}) {
        Open(edition);
        Load<YearEndView>();
        session().countyName = std::string(16, 'W');
        session().approval = 100;
        // Enough completed requests for a two-digit count, along with the widest name and an
        // approval of three digits.
        Complete(std::vector<std::string>(20, "MaleCap"));
        stage->Resize({1024, 768});
        view().Show();
        stage->Step(1.5f);
        for (const char* language : {"en", "es"}) {
            UseLanguage(language);
            for (const auto& request : game().content.GetRequests()) show("Story1/Text", request.newsletterKey);
            for (const auto& built : game().content.GetConstructions()) show("Story1/Text", built.newsletterKey);
            for (const std::string trend : {"Unchanged", "Decreased"}) show("Trend", "Newsletter_Population_" + trend);
            for (const auto& article : game().content.GetArticles()) {
                show("Article1/Header", article.headerKey);
                show("Article1/Text", article.contentKey);
            }
        }
    }
}

}  // namespace

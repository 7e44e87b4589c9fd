/*
 * Checks the rules of the game on a staged session: funds and other meters, building, the dealing
 * of requests, hints, and the wording of texts and amounts. The tests mostly set the session's
 * fields directly, call methods of Game and then read back the session or the text returned. Many
 * cases sit at an edge, such as the limits of int, NaN, an empty deck or a name typed with markup.
 */
#include <climits>
#include <set>

#include "engine/text/rich_text.h"
#include "engine/util/random.h"
#include "engine/util/strings.h"
#include "framework/audio/sound_manager.h"
#include "support/staged_game_test.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

namespace {

using Rules = StagedGameTest;

TEST_F(Rules, MetersKeepTheirBoundsAndReportWhatWasAsked) {
    std::vector<Game::MeterData> changes;
    game().onFundsChanged.Add(this, [&](Game::MeterData data, const TextFunction&) { changes.push_back(data); });
    session().funds = 300;
    game().ChangeFunds(-500, {});
    game().SetFunds(INT_MAX - 1, {});
    game().ChangeFunds(INT_MAX, {});
    game().SetFunds(INT_MIN, {});
    // Each entry holds the change, the funds before and the funds after. The change is taken
    // before the floor of 0 applies, so 300 less 500 reports -500, but within the limits of int:
    // INT_MAX added to INT_MAX - 1 reports only 1, and the fall to INT_MIN reports INT_MIN.
    EXPECT_THAT(changes, ElementsAre(FieldsAre(-500, 300, 0), testing::_, FieldsAre(1, INT_MAX - 1, INT_MAX),
                                     FieldsAre(INT_MIN, INT_MAX, 0)));

    game().ChangeApproval(INT_MAX, false, {});
    EXPECT_EQ(session().approval, 100);
    game().ChangePopulation(INT_MIN, true, {});
    EXPECT_EQ(session().population, game().settings().minPopulation);
    game().SetYear(99);
    EXPECT_EQ(session().year, 3);
    // The tax is cut down to whole hundredths, 0.125 to 0.12, and kept from 0 to 1, with NaN taken
    // as 0.
    for (const auto& [asked, stored] : {std::pair{0.125f, 0.12f}, {1.7f, 1.f}, {-1.f, 0.f}, {NAN, 0.f}}) {
        game().SetSalesTax(asked);
        EXPECT_EQ(session().salesTax, stored) << asked;
    }
}

TEST_F(Rules, BuildingChargesTheCountyAndEntersTheBooks) {
    const ContentConstruction& stadium = *game().content.GetConstruction("stadium");
    session().funds = stadium.cost + 5;
    game().SetYear(2);
    game().map().UnlockExpansion(4);
    // Set again, so that whatever the new year and the unlocking did to the funds cannot disturb
    // the 5 left at the end; spentBefore is read only now for the same reason.
    session().funds = stadium.cost + 5;
    const int spentBefore = session().GetYear(2).onetimeExpenses;
    game().BuildStructure(4, stadium);

    EXPECT_EQ(session().funds, 5);
    EXPECT_EQ(session().GetExpansion(4).constructionId, "stadium");
    EXPECT_EQ(session().GetConstruction("stadium").yearBuilt, 2);
    EXPECT_EQ(session().GetYear(2).onetimeExpenses, spentBefore + stadium.cost);
    EXPECT_EQ(session().GetYear(2).perkFunds, stadium.monthlyFunds);
    EXPECT_EQ(SoundManager::GetActiveSoundsByName("stadium").size(), 1u);
}

TEST_F(Rules, EveryEditionDifficultyAndCentreDealsAFullDeck) {
    for (const char* edition : {"AMB", "QS"}) {
        Open(edition);
        const std::vector<ServiceType>& centers = game().centerServices();
        ASSERT_EQ(centers.size(), 4u);
        for (int deal = 0; deal < 2 * 4 * 200; ++deal) {
            SCOPED_TRACE(fmt::format("{} deal {}", edition, deal));
            // Eight deals in a row share a seed and run through both difficulties and the four
            // centres: deal 13 has difficulty 1, centre 2 and seed 1.
            session().difficulty = static_cast<DifficultyType>(deal % 2);
            session().service = centers[deal / 2 % 4];
            session().requestList.clear();
            Random::Seed(deal / 8);
            game().RebuildRequestList();

            const Settings& settings = game().settings();
            int residents = 0;
            int unpopular = 0;
            for (const Settings::Year& year : settings.years) residents += year.residentCount();
            for (const std::string& id : session().requestList) {
                const ContentRequest& request = *game().content.GetRequest(id);
                unpopular += request.impact < 0 && request.maxCost > 0;
                // A request may belong to the chosen centre or to none of the four, but not to one
                // of the other three.
                ASSERT_TRUE(request.service == session().service ||
                            std::count(centers.begin(), centers.end(), request.service) == 0);
            }
            ASSERT_EQ(std::ssize(std::set(session().requestList.begin(), session().requestList.end())), residents);
            ASSERT_EQ(unpopular, settings.requestBadDistributed);
            ASSERT_LT(session().GetYear(0).costInterval, session().GetYear(3).costInterval);
        }
    }
}

TEST_F(Rules, DealingMarksTheRequestAndAnEmptyDeckIsAnError) {
    session().requestList = {"juvie"};
    game().SetYear(1);
    EXPECT_EQ(game().GetRequest(), "juvie");
    EXPECT_EQ(session().GetRequest("juvie").state, Session::StateRequest::State::Active);
    EXPECT_EQ(session().GetRequest("juvie").yearCompleted, 1);
    EXPECT_EQ(game().GetRequest(), std::nullopt);
    EXPECT_THAT(TakeErrors(), ElementsAre("[Game] Out of requests!"));

    session().GetYear(1).costInterval = 10000;
    // With an interval of 10000, no cost marks 0, half an interval 1, one and two whole intervals
    // both 2, and two and a half 3.
    for (const auto& [cost, marks] : {std::pair{0, 0}, {5000, 1}, {10000, 2}, {20000, 2}, {25000, 3}}) {
        EXPECT_EQ(game().GetRequestCostPoints(1, cost), marks) << cost;
    }
}

TEST_F(Rules, HintGreysHalfTheDutiesButNeverTheAnswer) {
    const Random::State before = Random::state();
    for (const ContentRequest& request : game().content.GetRequests()) {
        const ContentService& service = *game().content.GetService(request.service);
        const std::string hint = service.GetBulletStringHint(request, Color::Black());
        EXPECT_THAT(hint, HasSubstr("<color=#000000><nobr>" + Localize(request.serviceBulletKey))) << request.id;
        // Each "#000000" is seven characters, so the length lost by removing them, divided by 7,
        // counts the duties left black; five duties would leave 2.
        const size_t kept = (hint.size() - ReplaceAll(hint, "#000000", "").size()) / 7;
        EXPECT_EQ(kept, service.serviceBullets.size() / 2) << request.id;
    }
    // Making a hint must leave the shared random sequence where it was, or asking for one would
    // change later draws.
    EXPECT_EQ(Random::state(), before);
}

TEST_F(Rules, TheTypedCountyNameIsShownLiterally) {
    for (const auto& [typed, shown] : {std::pair{"NEW HAVEN", "New Haven"}, {"ÁLAMO DEL ÑU", "Álamo Del Ñu"}}) {
        session().countyName = typed;
        EXPECT_EQ(game().ParseString("[countyfull]! [unknown] ["), std::string(shown) + " County! [unknown] [");
    }
    // The name looks like a tag, a placeholder and a macro. Parsing twice and then formatting must
    // leave it literal, with only the {0} outside it becoming "ok".
    session().countyName = "1<b>{0}1[gender]";
    const std::string text = Utils::Format(game().ParseString(game().ParseString("[countyname] {0}")), "ok");
    EXPECT_THAT(RichText::Parse(text).Plain(), testing::StrCaseEq("1<b>{0}1[gender] ok"));
}

TEST_F(Rules, AmountsReadRightInBothLanguages) {
    const std::tuple<int, const char*, const char*> cases[] = {{25'000, "$25K", "$25mil"},
                                                               {999'499, "$999K", "$999mil"},
                                                               {999'500, "$1M", "$1M"},
                                                               {1'250'000, "$1.25M", "$1,25M"}};
    for (const auto& [amount, english, spanish] : cases) {
        UseLanguage("en");
        EXPECT_EQ(Game::AbbreviateNumber(amount, true), english);
        UseLanguage("es");
        EXPECT_EQ(Game::AbbreviateNumber(amount, true), spanish);
    }
    EXPECT_EQ(Game::ParseCost(1'234'500, true), "$1 234 500");
}

TEST_F(Rules, VoiceSuffixFollowsTheFollowersDepartment) {
    stage->flow->follower = &Spawn(*game().content.GetRequest("juvie"));
    EXPECT_EQ(game().ParseVOTextForSuffix(std::string("[department]")), "_Justice");
    // Alone, [department] gives the follower's Justice; beside the other two macros it drops out
    // of the suffix.
    EXPECT_EQ(game().ParseVOTextForSuffix(std::string("[department] [titlefull] [countytype]")),
              "_County_Executive_Safety");
}

}  // namespace

/*
 * Checks the text form in which a game session is saved. Stored saves and texts made by replacing
 * parts of a good save go through Session::Load, and the tests then look at the fields, or save
 * again and compare the whole text. A text that cannot be read must leave the session as it was,
 * while a readable one with values out of range is mended on loading. The limits used for
 * comparison come from the staged game's own settings and content, so a change of tuning moves
 * them along.
 */
#include <set>

#include "engine/resources/resources.h"
#include "engine/util/json_node.h"
#include "engine/util/strings.h"
#include "game/session/earliest_release.h"
#include "map/actors/actor_factory.h"
#include "map/actors/player.h"
#include "map/map.h"
#include "support/staged_game_test.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;

namespace {

struct SavedGame : StagedGameTest {
    // Trimming lets a fixture file end in a newline, although the text from Save() that it is
    // compared with has none.
    static std::string Fixture(const std::string& name) {
        return std::string(Trim(ReadWholeFile(TestPath("fuzz/corpus/session/" + name)).value()));
    }
};

TEST_F(SavedGame, HasItsTextFormByteForByte) {
    // A session that was never reset has no records, which keeps the fixture small.
    Session small;
    // A letter outside ASCII, a quote, a backslash, a newline and a bare control character: each
    // must come out exactly as the fixture has it, escaped or not.
    small.countyName = "Río \"Grande\"\\\n\x01";
    // One day, ten seconds and five ticks, so that both the day part and the smallest fraction
    // have to be written.
    small.playtime = {(86400 + 10) * TimeSpan::TICKS_PER_SECOND + 5};
    // Neither 0.05 nor a third has an exact binary form, so the fixture also pins down how many
    // digits a float is written with.
    small.salesTax = 0.05f;
    small.propertyTax = 1.f / 3;
    small.service = ServiceType::educationAMB;
    small.headId = "FemaleBun";
    small.SavedSettings.bgmVolume = 40.5f;
    small.requestList = {"juvie", "defense"};
    EXPECT_EQ(small.Save(), Fixture("small"));

    // The staged session does have records. Each is JSON kept as a string inside the outer JSON,
    // hence the escaped quotes, and even the spacing after commas and colons is part of the form.
    EXPECT_THAT(session().Save(), HasSubstr(R"("tutorials":[ {"key":"FinanceMidYear", )"
                                            R"("json":"{\"id\":\"FinanceMidYear\", \"completed\":\"false\"}"}, {)"));
}

TEST_F(SavedGame, SurvivesARoundTrip) {
    game().RebuildRequestList();
    session().GetRequest(*game().GetRequest()).headId = "MaleCap";
    session().year = 1;  // The game saves as a year begins, with a deck for the years to come.
    game().map().UnlockExpansion(1);
    game().BuildStructure(1, *game().content.GetConstruction("stadium"));
    session().GetCrisis(CrisisType::Wildfire).state = Session::StateCrisis::State::Active;
    // An opening brace and bracket that are never closed, next to a quote and a backslash, would
    // mislead a reader that counts brackets without minding strings.
    session().countyName = "\"{[\\";
    // JSON wants every character below 0x20 escaped: the tab has a short escape of its own, and
    // 0x1f is the last of the range.
    session().timeStamp = "\t\x1f";
    session().playtime = TimeSpan::Parse("3.04:05:06.5");
    session().SavedSettings = {.masterAudio = false, .voiceVolume = 12, .languageCode = "es", .isCustom = true};
    const std::string text = session().Save();

    Session loaded;
    ASSERT_TRUE(loaded.Load(text));
    // Comparing the two texts covers each field that is written without naming it. A field that
    // Save() leaves out would go unnoticed here.
    EXPECT_EQ(loaded.Save(), text);
    EXPECT_THAT(text, HasSubstr("3.04:05:06.5000000"));
    // The addresses are compared, not the values: after loading, a pair of areas must still share
    // one record whichever of them is named first.
    EXPECT_EQ(&loaded.GetTownship(0, 1), &loaded.GetTownship(1, 0));
}

TEST_F(SavedGame, OfTheEarliestReleaseIsConverted) {
    JsonNode converted = JsonNode::Parse(Fixture("earliest_release")).value();
    ConvertEarliestRelease(converted);
    // The converted tree still names this department, so replacing it is not the conversion's
    // work. The same text then goes through the whole of Load() below.
    EXPECT_EQ(converted["general"]["service"].AsText(), "safetyAMB")
        << "no longer a centre department, so it is mended";

    ASSERT_TRUE(session().Load(Fixture("earliest_release")));
    EXPECT_EQ(session().title, TitleType::Commissioner);
    EXPECT_EQ(session().funds, 84000) << "an unquoted number";
    EXPECT_TRUE(session().muted);
    EXPECT_EQ(session().GetRequest("juvie").state, Session::StateRequest::State::Complete);
    EXPECT_EQ(session().GetCrisis(CrisisType::FoodContamination).state, Session::StateCrisis::State::Active);
    // Stops the test on a shorter list, where begin() + 2 below would point past the end.
    ASSERT_GE(session().requestList.size(), 2);
    EXPECT_THAT(std::vector(session().requestList.begin(), session().requestList.begin() + 2),
                ElementsAre("ambulance", "comprog"))
        << "without the id that is gone, and then filled up for the rest of the term";
    EXPECT_EQ(session().GetExpansion(0).constructionId, "") << "nor the construction";
    EXPECT_EQ(session().GetYear(1).fundsEarned, 0);
    EXPECT_EQ(session().GetConstruction("stadium").yearBuilt, -1);
    EXPECT_GT(game().GetExpansionSettings(5).cost, 0);
}

TEST_F(SavedGame, ThatIsUnusableChangesNothing) {
    const std::string good = session().Save();
    // Nothing at all, a wrong root, no fields, nesting deep enough to exhaust a reader that
    // recurses without a limit, one character too few or too many, and then single values that do
    // not fit. The last text is sound outside and broken only in the JSON within a record. If a
    // pattern no longer occurred in the save, ReplaceAll would return it unchanged, it would load,
    // and the test would fail.
    const std::string texts[] = {"",
                                 "[]",
                                 "{}",
                                 std::string(100'000, '['),
                                 good.substr(0, good.size() - 1),
                                 good + "x",
                                 ReplaceAll(good, R"("year":"0")", R"("year":"4")"),
                                 ReplaceAll(good, R"("year":"0")", R"("year":"-1")"),
                                 ReplaceAll(good, "Executive", "Emperor"),
                                 ReplaceAll(good, R"(\"settingsIndex\":\"3)", R"(\"settingsIndex\":\"6)"),
                                 ReplaceAll(good, R"(\"stage\":)", R"(\"stage\")")};
    // Set after the good text was taken, so a load that fails halfway but has already copied the
    // funds shows up in the comparison.
    session().funds = 123;
    const std::string before = session().Save();
    for (const std::string& text : texts) {
        // Cut to 80 characters because one of the texts is 100,000 brackets long.
        EXPECT_FALSE(session().Load(text)) << text.substr(0, 80);
        EXPECT_EQ(session().Save(), before);
    }
}

// The fixtures are a real save of the second year, each damaged in one way.
TEST_F(SavedGame, ThatPlayCouldNotHaveLeftIsMendedSoThatItPlaysToTheEnd) {
    using Look = std::array<std::string, 3>;
    const auto look = [] { return Look{session().headId, session().torsoId, session().legId}; };
    // A reference, so it shows the deck of whichever save was loaded last. savedDeck below is a
    // copy of the ids in a fixture whose damage lies in its funds, not its deck.
    const std::vector<std::string>& deck = session().requestList;
    const JsonNode saved = JsonNode::Parse(Fixture("funds_beyond_play")).value();
    std::vector<std::string> savedDeck;
    for (const JsonNode& id : saved["requestList"].items()) savedDeck.push_back(id.AsText());
    const struct {
        const char* fixture;
        std::function<void()> check;
    } cases[] = {
        {"actor_unknown_torso",
         [&] {
             EXPECT_EQ(look(), (Look{"MaleBalding", "MalePlaid", "MalePlaid"})) << "the torso of the legs";
         }},
        {"actor_not_an_object",
         [&] {
             // With no look to start from, the choice is free as long as all three parts exist and
             // are of one gender. A failed ASSERT leaves just this lambda, and the common checks
             // below still run.
             for (const std::string& id : look()) {
                 const ActorPart* part = game().actorFactory().GetPartById(id, ActorPart::Facing::Front);
                 ASSERT_TRUE(part) << id;
                 EXPECT_EQ(part->gender(), GenderType::Male) << id;
             }
         }},
        {"deck_foreign_ids",
         [&] {
             // Kept in their order, and then filled up.
             std::vector<std::string> usable = {savedDeck[0], savedDeck[1]};
             // With the two ids above this makes the saved deck without its last six, so 14 of 20
             // for example. What follows them is up to the refill, and its length is checked for
             // every fixture below.
             usable.insert(usable.end(), savedDeck.begin() + 2, savedDeck.end() - 6);
             EXPECT_EQ(std::vector(deck.begin(), deck.begin() + std::ssize(usable)), usable);
         }},
        {"deck_unusable",
         [&] {
             // The whole deck is new here, and it may hold only requests that have not been dealt
             // with yet.
             for (const std::string& id : deck) {
                 EXPECT_EQ(session().GetRequest(id).state, Session::StateRequest::State::Available) << id;
             }
         }},
        {"funds_beyond_play", [] { EXPECT_EQ(session().funds, 0); }},
        {"population_beyond_play",
         [] { EXPECT_THAT(session().population, AllOf(Gt(50'000), Lt(200'000))) << "all that a term could bring"; }},
        {"taxes_beyond_play",
         [&] {
             EXPECT_EQ(session().salesTax, game().settings().maxTax);
             EXPECT_EQ(session().propertyTax, 0) << "as one that is not a number reads";
         }},
        {"county_name_too_long", [] { EXPECT_EQ(session().countyName, "ARROYO DEL VALLE"); }},
        {"service_not_central", [&] { EXPECT_EQ(session().service, game().centerServices().front()); }},
    };
    // Counts from index 1, as the fixtures were saved in the second year. With four years of 10
    // residents each it would come to 30.
    int residentsLeft = 0;
    for (size_t year = 1; year < game().settings().years.size(); ++year) {
        residentsLeft += game().settings().years[year].residentCount();
    }
    for (const auto& [fixture, check] : cases) {
        SCOPED_TRACE(fixture);
        ASSERT_TRUE(session().Load(Fixture(fixture)));
        check();

        Player& player = game().map().player();
        // Puts the mended look on the player as play would: the three ids must yield six parts
        // with no null among them.
        player.UpdateParts(session().headId, session().torsoId, session().legId);
        EXPECT_EQ(std::count(player.GetParts().begin(), player.GetParts().end(), nullptr), 0);
        EXPECT_EQ(player.GetParts().size(), 6);
        EXPECT_EQ(std::ssize(deck), residentsLeft);
        EXPECT_EQ(std::set(deck.begin(), deck.end()).size(), deck.size()) << "no request twice";
        for (const std::string& id : deck) {
            const ContentRequest* request = game().content.GetRequest(id);
            ASSERT_TRUE(request) << id;
            const auto& centers = game().centerServices();
            // Of the centre departments the map has only the one the player chose. A request is
            // therefore playable if it belongs to that one, or to a department outside the centre
            // group.
            EXPECT_TRUE(request->service == session().service ||
                        std::find(centers.begin(), centers.end(), request->service) == centers.end())
                << id << " of a department that is not on the map";
        }
        // A mended session must pass its own checks unchanged. If it did not, each save and load
        // would alter the game a little further.
        const std::string mended = session().Save();
        Session again;
        ASSERT_TRUE(again.Load(mended));
        EXPECT_EQ(again.Save(), mended) << "mended once and for all";
    }
}

TEST_F(SavedGame, BringsMetersAndRatesBackWithinWhatPlayKeeps) {
    const std::string saved = Fixture("funds_beyond_play");
    const Settings& tuning = game().settings();
    int townships = 0;
    for (const int count : game().townshipCounts()) townships += count;
    int mostPerks = 0;  // Every area with the structure that pays most.
    for (const ContentConstruction& construction : game().content.GetConstructions()) {
        // The cast keeps the product an int. With size_t the arguments of std::max would differ in
        // type, and a negative monthly sum would turn into a huge one.
        mostPerks = std::max(mostPerks, static_cast<int>(tuning.expansions.size()) * construction.monthlyFunds);
    }
    // Every wrong department tried for each request and each year's crisis.
    const double mostMismatches = double(std::ssize(game().content.GetRequests()) + std::ssize(tuning.years)) *
                                  double(std::ssize(game().content.GetServices()) - 1);
    // All values are read as double, which holds each int and float here exactly, so they can be
    // compared without a tolerance. For the same reason the rounded tax is expected as 0.05f and
    // not 0.05, which is a different double. The pattern for perkFunds runs on into the key of the
    // next record, so that only the record before key 2 changes and not every one with a zero.
    const struct {
        std::string from, to;
        std::function<double()> loaded;
        double expected;
    } cases[] = {
        {R"("salesTax":"0.05")", R"("salesTax":"1e9")", [] { return session().salesTax; }, tuning.maxTax},
        {R"("salesTax":"0.05")", R"("salesTax":"0.047")", [] { return session().salesTax; }, 0.05f},
        {R"("salesTax":"0.05")", R"("salesTax":"-0.3")", [] { return session().salesTax; }, 0},
        {R"("propertyTax":"0.05")", R"("propertyTax":"0.5")", [] { return session().propertyTax; }, tuning.maxTax},
        {R"("propertyTax":"0.05")", R"("propertyTax":"-0.02")", [] { return session().propertyTax; }, 0},
        {R"("approval":"75")", R"("approval":"130")", [] { return session().approval; }, double(Game::MOST_APPROVAL)},
        {R"("approval":"75")", R"("approval":"-4")", [] { return session().approval; }, 0},
        {R"("population":"13250")", R"("population":"5")", [] { return session().population; },
         double(tuning.minPopulation)},
        {R"("townshipIndex":"2")", R"("townshipIndex":"-7")", [] { return session().townshipIndex; }, 1},
        {R"("townshipIndex":"2")", R"("townshipIndex":"999")", [] { return session().townshipIndex; },
         double(1 + townships)},
        {R"("mismatchedRequests":"0")", R"("mismatchedRequests":"-3")", [] { return session().mismatchedRequests; }, 0},
        {R"("mismatchedRequests":"0")", R"("mismatchedRequests":"2147483647")",
         [] { return session().mismatchedRequests; }, mostMismatches},
        {R"(\"fundsEarned\":\"286770\")", R"(\"fundsEarned\":\"-1\")", [] { return session().GetYear(1).fundsEarned; },
         0},
        {R"(\"perkFunds\":\"0\"}"}, {"key":"2")", R"(\"perkFunds\":\"2147483647\"}"}, {"key":"2")",
         [] { return session().GetYear(1).perkFunds; }, double(mostPerks)},
    };
    for (const auto& [from, to, loaded, expected] : cases) {
        SCOPED_TRACE(to);
        // Without this a stale pattern could pass unseen: mismatchedRequests is 0 in the save
        // already, which is also what the case with -3 expects.
        ASSERT_THAT(saved, HasSubstr(from));
        ASSERT_TRUE(session().Load(ReplaceAll(saved, from, to)));
        EXPECT_EQ(loaded(), expected);
    }
}

TEST_F(SavedGame, KeepsOnlyCustomSettingsAcrossANewGame) {
    session().mismatchedRequests = 7;
    session().SavedSettings.bgmVolume = 40;
    game().StartNewGame(DifficultyType::Hard);
    EXPECT_EQ(session().mismatchedRequests, 0);
    // The volume of 40 was set without isCustom, so the new game puts it back to 100.
    EXPECT_EQ(session().SavedSettings.bgmVolume, 100);

    session().SavedSettings = {.bgmVolume = 70, .languageCode = "es", .isCustom = true};
    game().StartNewGame(DifficultyType::Hard);
    // Only the voice volume is set on the title screen's side. Its other fields hold defaults, and
    // these must not replace the music volume, the language or the custom mark of the player's
    // settings.
    session().SavedSettings.MergeWithTitleScreenSettings({.voiceVolume = 40});
    EXPECT_EQ(session().SavedSettings,
              (PMSavedSettings{.voiceVolume = 40, .bgmVolume = 70, .languageCode = "es", .isCustom = true}));
}

}  // namespace

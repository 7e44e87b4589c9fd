#include "engine/resources/resources.h"
#include "engine/util/strings.h"
#include "support/staged_game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct SavedGame : StagedGameTest {
    static std::string Fixture(const std::string& name) {
        return std::string(Trim(ReadWholeFile(TestPath("fuzz/corpus/session/" + name)).value()));
    }
};

TEST_F(SavedGame, HasItsTextFormByteForByte) {
    // A session that was never reset has no records, which keeps the fixture small.
    Session small;
    small.countyName = "Río \"Grande\"\\\n\x01";
    small.playtime = {(86400 + 10) * TimeSpan::TICKS_PER_SECOND + 5};
    small.salesTax = 0.05f;
    small.propertyTax = 1.f / 3;
    small.service = ServiceType::educationAMB;
    small.headId = "FemaleBun";
    small.SavedSettings.bgmVolume = 40.5f;
    small.requestList = {"juvie", "defense"};
    EXPECT_EQ(small.Save(), Fixture("small"));

    EXPECT_THAT(session().Save(), HasSubstr(R"("tutorials":[ {"key":"FinanceMidYear", )"
                                            R"("json":"{\"id\":\"FinanceMidYear\", \"completed\":\"false\"}"}, {)"));
}

TEST_F(SavedGame, SurvivesARoundTrip) {
    game().RebuildRequestList();
    session().GetRequest(*game().GetRequest()).headId = "MaleCap";
    game().map().UnlockExpansion(1);
    game().BuildStructure(1, *game().content.GetConstruction("stadium"));
    session().GetCrisis(CrisisType::Wildfire).state = Session::StateCrisis::State::Active;
    session().countyName = "\"{[\\\t\x1f";
    session().playtime = TimeSpan::Parse("3.04:05:06.5");
    session().SavedSettings = {.masterAudio = false, .voiceVolume = 12, .languageCode = "es", .isCustom = true};
    const std::string text = session().Save();

    Session loaded;
    ASSERT_TRUE(loaded.Load(text));
    EXPECT_EQ(loaded.Save(), text);
    EXPECT_THAT(text, HasSubstr("3.04:05:06.5000000"));
    EXPECT_EQ(&loaded.GetTownship(0, 1), &loaded.GetTownship(1, 0));
}

TEST_F(SavedGame, OfTheEarliestReleaseIsConverted) {
    ASSERT_TRUE(session().Load(Fixture("earliest_release")));
    EXPECT_EQ(session().service, ServiceType::safetyAMB);
    EXPECT_EQ(session().title, TitleType::Commissioner);
    EXPECT_EQ(session().funds, 84000) << "an unquoted number";
    EXPECT_TRUE(session().muted);
    EXPECT_EQ(session().GetRequest("juvie").state, Session::StateRequest::State::Complete);
    EXPECT_EQ(session().GetCrisis(CrisisType::FoodContamination).state, Session::StateCrisis::State::Active);
    EXPECT_THAT(session().requestList, ElementsAre("ambulance", "comprog")) << "without the id that is gone";
    EXPECT_EQ(session().GetExpansion(0).constructionId, "") << "nor the construction";
    EXPECT_EQ(session().GetYear(1).fundsEarned, 0);
    EXPECT_EQ(session().GetConstruction("stadium").yearBuilt, -1);
    EXPECT_GT(game().GetExpansionSettings(5).cost, 0);
}

TEST_F(SavedGame, ThatIsUnusableChangesNothing) {
    const std::string good = session().Save();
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
    session().funds = 123;
    const std::string before = session().Save();
    for (const std::string& text : texts) {
        EXPECT_FALSE(session().Load(text)) << text.substr(0, 80);
        EXPECT_EQ(session().Save(), before);
    }
}

TEST_F(SavedGame, KeepsOnlyCustomSettingsAcrossANewGame) {
    session().mismatchedRequests = 7;
    session().SavedSettings.bgmVolume = 40;
    game().StartNewGame(DifficultyType::Hard);
    EXPECT_EQ(session().mismatchedRequests, 0);
    EXPECT_EQ(session().SavedSettings.bgmVolume, 100);

    session().SavedSettings = {.bgmVolume = 70, .languageCode = "es", .isCustom = true};
    game().StartNewGame(DifficultyType::Hard);
    session().SavedSettings.MergeWithTitleScreenSettings({.voiceVolume = 40});
    EXPECT_EQ(session().SavedSettings,
              (PMSavedSettings{.voiceVolume = 40, .bgmVolume = 70, .languageCode = "es", .isCustom = true}));
}

}  // namespace

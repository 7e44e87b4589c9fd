/*
 * Tests the end of a term: the goodbye, the score, the way to a new game, and the certificate on
 * screen and in print. The end view gets its points through Show() but takes the approval from the
 * session, and the certificate draws its figures from the session too, so each test fills that in
 * before showing a view. Questions to the player appear in the message view, which is loaded on
 * the persistent canvas and answered by the caption of a button.
 */
#include <cstdlib>
#include <fstream>

#include "engine/platform/base64.h"
#include "engine/render/bitmap.h"
#include "engine/ui/label.h"
#include "game_views/end_game/certificate_printer.h"
#include "game_views/end_game/certificate_view.h"
#include "game_views/end_game/game_end_view.h"
#include "game_views/front/generic_message_view.h"
#include "support/staged_game_test.h"

namespace {

class EndGameTest : public StagedGameTest {
protected:
    EndGameTest() {
        Load<GameEndView, CertificateView>();
        Load<GenericMessageView>(Game::CANVAS_PERSISTENT);
        session().countyName = "Millbrook";
    }

    static GameEndView& scene() { return ViewManager::View<GameEndView>(); }
    static CertificateView& certificate() { return ViewManager::View<CertificateView>(); }
    static std::string Text(const BaseView& view, std::string_view path) {
        return view.node().Find(path)->GetComponent<Label>()->text();
    }

    // Finds the button by its translated caption, so it works in the language that is in use.
    void Answer(const char* key) { stage->TapWidget(Localize(key)); }
};

TEST_F(EndGameTest, ApprovalDecidesTheElectionAndThePointsAddUp) {
    // Both sides of each limit: 50 wins and 49 loses, and rain falls at 20 but not at 21.
    const std::tuple<int, std::string, const char*> cases[] = {
        {50, "Win", "Confetti"}, {49, "Lose", ""}, {21, "Lose", ""}, {20, "Lose", "Rain"}};
    for (const auto& [approval, result, weather] : cases) {
        session().approval = approval;
        scene().Show(approval * 30, 0, 624);
        stage->Step(4);
        Inspect(fmt::format("goodbye{}", approval));
        EXPECT_TRUE(stage->FindWidget("Goodbye"));
        EXPECT_THAT(Text(scene(), "Goodbye"), testing::StartsWith(Localize("EndGame_Goodbye_" + result).substr(0, 25)));
        for (const std::string_view effect : {"Confetti", "Rain"}) {
            // Compares the text and not the pointer. An empty weather matches neither effect, so
            // both must then be off.
            EXPECT_EQ(scene().node().Find(effect)->activeSelf(), effect == weather) << approval;
        }

        stage->TapWidget("Continue");
        // The score builds up in steps: the population's points reach 624 first, and the button to
        // play again must follow later, not together with them.
        ASSERT_TRUE(stage->StepUntil([&] { return Text(scene(), "Population/Points") == "624"; }));
        stage->Step(0.1f);
        EXPECT_FALSE(stage->FindWidget("Replay"));
        ASSERT_TRUE(stage->StepUntil([&] { return stage->FindWidget("Replay").has_value(); }));
        EXPECT_EQ(Text(scene(), "Result"), Localize("EndGame_Banner_" + result));
        EXPECT_EQ(Text(scene(), "Requests/Points"), "0");
        // For an approval of 50 this is 1500 + 624 = 2124, with nothing from the requests.
        EXPECT_EQ(Text(scene(), "Total/Points"), std::to_string(approval * 30 + 624));
        stage->Step(0.5f);
        Inspect(fmt::format("score{}", approval));
        scene().Hide();
    }
}

TEST_F(EndGameTest, TheCertificateOpensAnyNumberOfTimesAndLeavingIsConfirmed) {
    int replays = 0;
    scene().onReplay.Add(this, [&] { ++replays; });
    scene().Show(1, 2, 3);
    stage->TapWidget("Continue");
    for (int i = 0; i < 2; ++i) {
        stage->TapWidget("Certificate");
        Answer("Core/Titlescreen/NewGame/Button/Confirm");
        // Six parts make one figure. A count of twelve on the second round would mean that the
        // first figure had stayed behind.
        EXPECT_EQ(certificate().node().GetComponentsInChildren<ActorPart>(Search::IncludeInactive).size(), 6);
        stage->TapWidget("FullscreenBack");
        EXPECT_FALSE(certificate().isShown());
    }
    stage->TapWidget("Replay");
    // Declining must report nothing, and the question must come up again at the next tap.
    Answer("Core/Login/Button/Cancel");
    EXPECT_EQ(replays, 0);
    stage->TapWidget("Replay");
    Answer("Core/Titlescreen/NewGame/Button/Confirm");
    EXPECT_EQ(replays, 1);
}

TEST_F(EndGameTest, UnloadingTheCertificateLeavesNothingBehind) {
    // Counted before the certificate borrows parts for its figure. It is then unloaded while still
    // on show, so nothing has had the chance to return them in the usual way.
    const size_t freeParts = game().actorFactory().GetPartsByType<ActorPart>().size();
    certificate().Show();
    ViewManager::instance->UnloadViews(ViewTypes<CertificateView>());
    stage->Frames(2);
    EXPECT_EQ(game().actorFactory().GetPartsByType<ActorPart>().size(), freeParts);
    // The printer is looked up in the world and not below the view, so it has to be removed along
    // with the view.
    EXPECT_FALSE(World::Get().Find("CertificatePrinter"));
}

TEST_F(EndGameTest, FiveQuickTapsAnnoyADepartmentHeadForAWhile) {
    scene().Show(0, 0, 0);
    stage->Step(2);
    const Node& frown = *scene().node().Find("Engineer/Disappointed");
    const auto tap = [&](int times) {
        for (int i = 0; i < times; ++i) {
            stage->Tap({150, 500});
            stage->Step(0.1f);
        }
    };
    // Four taps, a pause, and four more: eight in all, but never five in a row, so the pause must
    // have started the count afresh. The single tap after them is the fifth.
    tap(4);
    stage->Step(1.1f);
    tap(4);
    EXPECT_FALSE(frown.activeSelf());
    tap(1);
    EXPECT_TRUE(frown.activeSelf());
    // Twelve taps take 1.2 seconds. The frown has to be over by then even though the tapping never
    // stopped.
    tap(12);
    EXPECT_FALSE(frown.activeSelf());
}

TEST_F(EndGameTest, TheCertificateCountsTheTerm) {
    using State = Session::StateRequest::State;
    // States are handed out from the back, one per request, until the lists are used up. The
    // content needs five popular requests and three others for the figures below to hold. The one
    // left Active must appear in none of them.
    std::vector<State> popular{State::Complete, State::Complete, State::Complete, State::Ignored, State::Active};
    std::vector<State> unpopular{State::Complete, State::Rejected, State::Rejected};
    for (const ContentRequest& request : game().content.GetRequests()) {
        std::vector<State>& states = request.impact > 0 ? popular : unpopular;
        if (states.empty()) continue;
        session().GetRequest(request.id).state = states.back();
        states.pop_back();
    }
    session().GetExpansion(0).isPurchased = session().GetExpansion(5).isPurchased = true;
    // Two areas are bought but only one is built on, so the two counts differ: 2/6 and 1/6.
    session().GetExpansion(5).constructionId = "stadium";
    // The second year takes in 250 on top of the 400 left over, the third less than nothing, and the fourth 70.
    const std::pair<int, int> years[] = {{1000, 600}, {650, 50}, {500, 500}, {70, 0}};
    // What a year earned counts less what the year before left over, and never below zero: 1000 +
    // (650 - 400) + 0 + 70 = 1320. The third year would give 500 - 600 = -100 and counts as
    // nothing.
    for (int year = 0; const auto& [earned, spent] : years) {
        session().GetYear(year).fundsEarned = earned;
        session().GetYear(year++).onetimeExpenses = spent;
    }
    session().approval = 49;

    certificate().Show();
    const std::pair<const char*, const char*> expected[] = {
        {"Popular/Value", "3"}, {"Unpopular/Value", "1"}, {"Rejected/Value", "2"},   {"Ignored/Value", "1"},
        {"Areas/Value", "2/6"}, {"Plots/Value", "1/6"},   {"Funds/Value", "$1,320"}, {"Election", "Not re-elected"}};
    for (const auto& [path, text] : expected) EXPECT_EQ(Text(certificate(), path), text) << path;
}

TEST_F(EndGameTest, TheCertificateFollowsTheLanguage) {
    constexpr int64_t NOON = 1'772'712'000;  // 5 March 2026.
    game().SetCountyName("PINO", CountyType::Parish);
    // Full minutes below an hour are written out, while half a minute more already switches to
    // hours and minutes and drops the seconds. A day is counted into the hours: 24 + 2 = 26.
    const std::array<const char*, 3> playtimes[] = {
        {"00:59:00", "59 minutes", "59 minutos"}, {"00:59:30", "0h 59m", "0 h 59 min"},
        {"01:00:00", "1h 0m", "1 h 0 min"},       {"01:05:00", "1h 5m", "1 h 5 min"},
        {"00:05:00", "5 minutes", "5 minutos"},   {"1.02:00:00", "26h 0m", "26 h 0 min"}};
    for (const auto& [playtime, english, spanish] : playtimes) {
        session().playtime = TimeSpan::Parse(playtime);
        // Each round moves the clock on by a day further down, so it is put back here.
        stage->platform().SetUtcNow(DateTime::FromUnixSeconds(NOON));
        UseLanguage("en");
        certificate().Show();
        EXPECT_EQ(Text(certificate(), "Playtime/Value"), english);
        // The month comes first in English and the day in Spanish. On 5 March a mix-up of the two
        // would show.
        EXPECT_EQ(Text(certificate(), "Date/Value"), "03/05/2026");
        // The sheet keeps the day it was issued, even when the language changes after midnight.
        stage->platform().SetUtcNow(DateTime::FromUnixSeconds(NOON + 86'400));
        UseLanguage("es");
        EXPECT_EQ(Text(certificate(), "Playtime/Value"), spanish);
        EXPECT_EQ(Text(certificate(), "Date/Value"), "05/03/2026");
        EXPECT_EQ(Text(certificate(), "CountyName"), "PARROQUIA DE PINO");
    }
}

TEST_F(EndGameTest, TheCertificateHoldsLargeFiguresAndPrintsForThePage) {
    session().approval = 100;
    session().population = 131'250;
    session().impactPoints = 4888;
    session().GetYear(0).fundsEarned = 12'480'000;
    session().playtime = TimeSpan::Parse("00:27:00");
    certificate().Show();
    Answer("Core/Titlescreen/NewGame/Button/Confirm");
    Inspect("certificate");
    // The widest letter as often as the name field admits, together with other values that fill
    // their lines.
    session().countyName = std::string(16, 'W');
    session().countyType = CountyType::Parish;
    session().title = TitleType::President;
    session().service = ServiceType::developmentAMB;
    certificate().Show();
    Answer("Core/Titlescreen/NewGame/Button/Confirm");
    Inspect("certificate-long");

    // Graphics are turned on before the printer runs, because the picture it makes is decoded and
    // examined below.
    stage->platform().EnableGraphics();
    stage->Frames();
    World::Get()
        .Find("CertificatePrinter")
        ->GetComponent<CertificatePrinter>()
        ->Print(Certificate::Content::OfCurrentGame());
    stage->Frames(2);
    ASSERT_EQ(stage->platform().pageCalls.size(), 1);
    const auto& [function, arguments] = stage->platform().pageCalls.front();
    EXPECT_EQ(function, "printImage");
    const std::string png = *Base64::Decode(arguments.at(0));
    // Keeps a copy to look at by eye, if the variable names a folder.
    if (const char* folder = std::getenv("COUNTY_SHOTS")) std::ofstream(std::string(folder) + "/printed.png") << png;
    const Bitmap picture = DecodePng(png);
    // The size is asserted first, so that the two pixels read below lie within the picture.
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(1024, 768));
    EXPECT_EQ(picture.At(2, 2), (Pixel{0xff, 0xf8, 0xea, 0xff}));
    EXPECT_EQ(picture.At(512, 14), (Pixel{0x17, 0x80, 0x7e, 0xff})) << "the border";
}

}  // namespace

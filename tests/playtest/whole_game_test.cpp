/*
 * Plays games from launch to certificate, and saves, leaves, damages and resumes others on the
 * way. `Play` hands the driver to a GameRunner and checks its report for missing or overflowing
 * texts, while tests that need a certain moment push a bot along with `PlayUntil` or change the
 * session directly. Two moments are compared by the saved text and by `Landscape`, which lists
 * what is visible. Tests that expect logged errors take them before the next launch or the end,
 * since quitting fails on what is left.
 */
#include <filesystem>
#include <fstream>

#include "engine/platform/headless/temporary_folder.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/util/json_node.h"
#include "framework/audio/sound_manager.h"
#include "framework/console/command_console.h"
#include "framework/localization/language_manager.h"
#include "game_views/request/request_view.h"
#include "map/actors/actor_factory.h"
#include "map/areas/expansion.h"
#include "map/areas/township.h"
#include "map/buildings/structure.h"
#include "online/game_stack/save_manager.h"
#include "playtest/played_game_test.h"
#include "service/stand_in_server.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct WholeGame : PlayedGameTest {
    GameReport Play(GameRunner::Options options) {
        const GameReport report = GameRunner(*driver, std::move(options)).Play();
        EXPECT_THAT(report.missingTexts, IsEmpty());
        EXPECT_THAT(report.overflowingLabels, IsEmpty());
        return report;
    }

    /// Taps Continue, which the message of that title refuses, and goes back to the title.
    void ContinueToRefusal(const char* titleKey) {
        driver->TapWidget("Continue");
        Await([&] { return driver->FindWidget(Localize(titleKey)).has_value(); });
        // Yes closes the message. ReachTitle then waits until NewGame takes taps again, so a
        // caller can go on from there at once.
        driver->TapWidget("Yes");
        ReachTitle();
    }

    /// What a player sees of the areas.
    static std::vector<std::string> Landscape() {
        // Lists the active stages of an area's townships and then one entry for its plot, in the
        // order of the map's areas, so two lists can be compared directly. An area without a
        // structure adds "for sale". Activity depends on the parents too, so call this while the
        // map is shown.
        std::vector<std::string> shown;
        for (const Expansion* area : game().map().expansions()) {
            for (const Township* township : area->townships()) {
                for (const Node* stage : township->node().children()) {
                    if (stage->activeInHierarchy()) shown.push_back(stage->path());
                }
            }
            const auto* plot = area->node().GetComponentInChildren<Structure>();
            shown.emplace_back(plot ? EnumName(plot->type()) : "for sale");
        }
        return shown;
    }
};

TEST_F(WholeGame, TheCarefulBotIsReelectedInAmbrel) {
    Launch({.size = {1024, 768}});
    const GameReport report = Play({});
    EXPECT_TRUE(report.finished && report.won);
    EXPECT_EQ(report.crisesResolved, 4);
    EXPECT_GE(report.structuresBuilt, 1);
    // A finished game leaves no save behind, so there is nothing for the title to continue.
    EXPECT_FALSE(SaveManager::instance->HasAnySave());
}

TEST_F(WholeGame, AUserStartsOnOneDeviceAndFinishesOnAnotherInQuessaInSpanish) {
    StandInServer server({.apiKey = "key", .accounts = {{"ana", "secreto"}}});
    const Deployment online{server.url(), "key"};
    const BotChoices ana{"QS", DifficultyType::Hard, "es", "ana", "secreto", true};
    Launch({.deployment = online});
    EXPECT_FALSE(Play({.choices = ana, .stopAfterYear = 2}).resumed);

    const TemporaryFolder otherDevice;
    // The new device folder is empty, so the game that is resumed here can only have come from the
    // service.
    Launch({.dataFolder = otherDevice.path(), .deployment = online});
    const GameReport report = Play({.choices = ana});
    EXPECT_TRUE(report.resumed && report.finished);
    EXPECT_THAT(server.TakeCalls(), Contains("tracking.completeGame"));
    // The server and the other device's folder are locals and are destroyed before the fixture's
    // destructor runs. Quitting here ends the game while both still exist.
    Quit();
}

TEST_F(WholeGame, AnIdleOfficialLoses) {
    Launch();
    const GameReport report = Play({.bot = "idle", .choices = {.difficulty = DifficultyType::Hard}});
    EXPECT_TRUE(report.finished);
    EXPECT_FALSE(report.won);
}

struct Monkey : WholeGame, testing::WithParamInterface<int> {};

TEST_P(Monkey, LeavesAGameThatCanBeFinished) {
    const int seed = GetParam();
    // The seed also picks the screen: 1 and 3 play at 1024 by 768, 2 on the wide 2400 by 1080. The
    // test asks that the game ends, not that it is won.
    Launch({.seed = seed, .size = seed % 2 ? PixelSize{1024, 768} : PixelSize{2400, 1080}});
    const BotChoices fast{.difficulty = DifficultyType::Hard, .resume = true};
    EXPECT_TRUE(Play({.bot = "monkey", .choices = fast, .seed = seed, .monkeySeconds = 600}).finished);
}
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1, 2, 3));

TEST_F(WholeGame, ContinuesInANewProcessAsItWasSaved) {
    Launch();
    ReachMap();
    // These values are set before the first year ends, so that the save made by then holds them.
    // The checks after the second launch look for their effects: the title, the language and the
    // volume.
    session().gender = GenderType::Female;
    session().title = TitleType::Supervisor;
    session().SavedSettings = {.bgmVolume = 40, .languageCode = "es", .isCustom = true};
    session().funds = 1'000'000;
    CarefulBot careful(*driver, {}, 1);
    PlayUntil(careful, [] { return session().year == 1; });
    driver->Step(2);
    const std::vector<std::string> landscape = Landscape();
    const JsonNode saved = JsonNode::Parse(Preferences::GetString("anon")).value();
    // Without some buildings the two landscapes could agree even if constructions were lost in the
    // save.
    ASSERT_GE(session().CountBuiltConstructions(), 2);

    Launch({.seed = 2}, {.resume = true});
    PlayUntil(*usher, [] { return session().year == 1; });
    // Compared as soon as the year is back and before ReachMap lets the clock run, since play
    // would change the session. The stored text was parsed and written out again, so its
    // formatting does not matter.
    EXPECT_EQ(session().Save(), saved.ToString());
    ReachMap();
    driver->Step(2);
    EXPECT_EQ(Landscape(), landscape);
    // The feminine Spanish form shows that gender, title and language all came back together.
    EXPECT_EQ(game().ParseString("[titlefull]"), "Supervisora");
    EXPECT_FLOAT_EQ(SoundManager::GetVolume(SoundChannel::BG), 0.4f);
}

TEST_F(WholeGame, ExitToTitleWorksFromEveryStateAndTheNextGameIsClean) {
    Launch();
    ReachMap();
    const std::vector<std::string> emptyLand = Landscape();
    const Vec3 cameraHome = game().camMain().node().position();
    ExitToTitle();
    // The baseline is counted on the title, with no game under way. A visit that fails to give
    // back its actors' heads would leave fewer of them free in the loop below.
    const size_t freeHeads = game().actorFactory().GetPartsByType<ActorPartHead>().size();

    // Each with the time to wait in it: a visit to a department is left both while zooming and from inside.
    const std::pair<std::string, float> places[] = {
        {"StateSetup", 2},  {"StateResident", 0},  {"StateBuilding", 0}, {"StateBuilding", 2}, {"StateConstruction", 0},
        {"StateCrisis", 0}, {"StateNewspaper", 0}, {"StateYearEnd", 1},  {"StateEndGame", 1}};
    for (const auto& [state, seconds] : places) {
        SCOPED_TRACE(state);
        const std::string wanted = state;
        CarefulBot careful(*driver, {}, 1);
        // StateSetup comes before the map, so for that place the bot starts from the title. The
        // other places start from a map with money and an unlocked area, which the next game must
        // not inherit.
        if (wanted != "StateSetup") {
            ReachMap();
            session().funds = 1'000'000;
            game().map().UnlockExpansion(2);
        }
        // The newspaper follows a crisis, so both places need one to be set. The year's end and
        // the game's end are likewise brought about directly instead of being played for.
        if (wanted == "StateCrisis" || wanted == "StateNewspaper") game().SetCrisis(CrisisType::Wildfire);
        if (wanted == "StateYearEnd") game().EndYear();
        if (wanted == "StateEndGame") game().EndGame();
        PlayUntil(careful, [&] { return CurrentStateName() == wanted; });
        driver->Step(seconds);
        // With no time to wait the camera is still zooming in, so the game is told to leave
        // directly instead of through the Settings button. The second visit waits 2 seconds and
        // leaves by taps.
        if (wanted == "StateBuilding" && seconds == 0) {
            game().ExitToTitle();
            AwaitState("StateTitle");
            ReachTitle();
        } else {
            ExitToTitle();
        }
        EXPECT_EQ(game().actorFactory().GetPartsByType<ActorPartHead>().size(), freeHeads);

        // Starts another game after the exit and compares it with the first one: same land,
        // camera, month and no crisis or follower. It is left again so that the next place also
        // starts from the title.
        ReachMap();
        EXPECT_EQ(Landscape(), emptyLand);
        EXPECT_EQ(game().camMain().node().position(), cameraHome);
        EXPECT_EQ(game().camMain().orthographicSize(), 5);
        EXPECT_FALSE(session().crisis || game().stateMap().GetResident());
        EXPECT_EQ(session().month, 0);
        ExitToTitle();
    }
}

TEST_F(WholeGame, AGameLeftMidYearContinuesAsItWasSaved) {
    Launch();
    ReachMap();
    session().funds = 1'000'000;
    session().SavedSettings.isCustom = true;                          // as after any continue
    session().GetTutorial(TutorialType::TaxButton).completed = true;  // or the first look at the map takes it
    CarefulBot careful(*driver, {}, 1);
    // Waits for the clock and not just for the year, so that the new year has really begun before
    // the save and the landscape are noted.
    PlayUntil(careful, [] { return session().year == 1 && isClockRunning(); });
    driver->Step(2);
    const std::string saved = Preferences::GetString("anon");
    const std::vector<std::string> landscape = Landscape();

    // Moves the game away from its save: one more area is open and a resident is being taken into
    // a building. Leaving does not save this, so Continue must bring back the start of the year.
    game().map().UnlockExpansion(3);
    PlayUntil(careful, [] { return CurrentStateName() == "StateBuilding" && game().stateMap().GetResident(); });
    driver->Step(2);
    ASSERT_NE(session().Save(), JsonNode::Parse(saved).value().ToString()) << "nothing to undo";
    ExitToTitle();
    driver->TapWidget("Continue");
    AwaitState("StateMap");
    // Checked on arrival at the map, before ReachMap and the steps after it let the session move
    // on.
    EXPECT_EQ(session().Save(), JsonNode::Parse(saved).value().ToString());
    ReachMap();
    driver->Step(2);
    EXPECT_EQ(Landscape(), landscape);
    EXPECT_FALSE(session().crisis || game().stateMap().GetResident());
}

TEST_F(WholeGame, AChangeOfEditionKeepsTheLanguageAndNothingElse) {
    Launch({}, {.language = "es"});
    ReachMap();
    ExitToTitle();
    // A handle turns false once its object is destroyed, which shows below that the old edition's
    // game is really gone and not just hidden.
    const Handle<Game> ambrel = &game();
    driver->TapWidget("ChangeEdition");
    driver->TapWidget("Yes");
    driver->TapWidget("Quessa");
    ReachTitle();
    EXPECT_FALSE(ambrel);
    EXPECT_FALSE(SaveManager::instance->HasAnySave()) << "each edition has its own";
    EXPECT_EQ(LanguageManager::Instance->Current().languageCode().ToString(), "es");
    driver->TapWidget("Language");  // would reach any text hook that the old game left behind
    driver->Step(1);
    EXPECT_EQ(LanguageManager::Instance->Current().languageCode().ToString(), "en");
    ReachMap();
    EXPECT_TRUE(game().content.GetService(ServiceType::emergencyQS));
}

TEST_F(WholeGame, AnUnreadableSaveIsExplainedAndKept) {
    Launch();
    ReachMap();
    const std::string good = Preferences::GetString("anon");
    // Three ways to be unreadable: text cut off halfway, valid JSON of the wrong shape, and two
    // million open braces, which would exhaust the stack of a parser that recursed without a
    // limit.
    for (const std::string& bad :
         {good.substr(0, good.size() / 2), std::string("[1, 2]"), std::string(2'000'000, '{')}) {
        Preferences::SetString("anon", bad);
        Launch();
        ReachTitle();
        ContinueToRefusal("Core/Save/Unreadable/Title");
        EXPECT_EQ(Preferences::GetString("anon"), bad);
        // Taken in every round, because the Launch of the next one quits this game and would fail
        // on them.
        TakeErrors();
    }
}

TEST_F(WholeGame, AFolderInTheSaveSlotIsExplainedAndANewGameThenPlaysWithoutSaving) {
    // A folder stands where the file for this key belongs, so the slot can be neither read,
    // deleted nor written.
    std::filesystem::create_directories(device.path() + "/prefs/anon");
    Launch();
    ReachTitle();
    ContinueToRefusal("Core/Save/Unreadable/Title");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Could not read 'anon': it is not a file"),
                                                   HasSubstr("cannot be read")));

    PlayUntil(*usher, [&] { return driver->FindWidget(Localize("Core/Save/Refused/Title")).has_value(); });
    ReachMap();
    EXPECT_EQ(session().year, 0);
    // The new game first tries to clear the slot and then to store its save, and the two errors
    // must come in that order with none besides.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(HasSubstr("Could not delete 'anon'"), HasSubstr("Could not store 'anon'")));
}

TEST_F(WholeGame, ASaveGoneBeforeContinueIsTappedIsToldAsGone) {
    Launch();
    ReachMap();
    Launch();
    ReachTitle();
    // Deleted after the title has appeared, so Continue is still on offer although its save is
    // gone. Once the refusal is closed, the button must have gone too.
    Preferences::DeleteKey("anon");  // As another window of the game may do.
    ContinueToRefusal("Core/Save/Gone/Title");
    EXPECT_FALSE(driver->FindWidget("Continue"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("There is no local save to load!")));
}

TEST_F(WholeGame, AStartOrAGameThatFailsToLoadLeadsToATitleWhoseButtonsWork) {
    Launch();
    ReachMap();
    const std::string saved = Preferences::GetString("anon");
    // A damaged file among the game's resources breaks the loading at that point: the start-up's, or that of the
    // game that is continued.
    for (const auto& [damaged, isContinued] :
         {std::pair("GameData/Construction.json", false), std::pair("Views/HUDView.xml", true)}) {
        SCOPED_TRACE(damaged);
        const TemporaryFolder resources;
        std::filesystem::create_directories(std::filesystem::path(resources.path() + "/" + damaged).parent_path());
        // This text is neither JSON nor XML, so it breaks both kinds of resource.
        std::ofstream(resources.path() + "/" + damaged) << "<{";
        Launch({.resourceFolders = {resources.path()}});
        ReachTitle();
        if (isContinued) {
            driver->TapWidget("Continue");
            // Waits for a view of the continued game to exist, so the failure is known to strike a
            // game that was partly built. Back at the title that view must be gone and the map
            // hidden.
            Await([] { return ViewManager::instance->GetView<Request1View>() != nullptr; });
            ReachTitle();
            EXPECT_FALSE(ViewManager::instance->GetView<Request1View>());
            EXPECT_FALSE(game().map().node().activeSelf());
        }
        EXPECT_TRUE(driver->FindWidget("Continue").value().enabled);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("in a routine of Flow")));
    }
    // Launched without the damaged folder: the save has come through both failures and can still
    // be played.
    Launch({}, {.resume = true});
    ReachMap();
    EXPECT_EQ(Preferences::GetString("anon"), saved);
}

TEST_F(WholeGame, TheDebugCommandsWorkWhereTheConsoleIsKept) {
    Launch({.deployment = {.keepDebugConsole = true}});
    ReachMap();
    auto& console = *World::Get().FindComponent<Ostrand::Console::CommandConsole>();
    EXPECT_EQ(console.commands().Commands().size(), 3u + 17u);
    // The lines run in this order on one game, and a part of the answer is enough. Some values are
    // corrected, as funds of -20 become 0 and a population of 1 becomes 5000; others, such as an
    // approval of 101, are refused. The year's end stands last because it takes the game out of
    // the map's year.
    const std::pair<const char*, const char*> lines[] = {{"setfunds -20", "New funds: 0"},
                                                         {"setpopulation 1", "New population: 5000"},
                                                         {"setapproval 101", "Invalid range!"},
                                                         {"setservice worksAMB", "is not defined as a center service"},
                                                         {"setservice educationAMB", "Service set to"},
                                                         {"unlockexpansion 7", "out of range"},
                                                         {"unlockexpansion all", "Unlocked all"},
                                                         {"printcounts", "Total: 70"},
                                                         {"printrequests", ", "},
                                                         {"language es", "Language set to 'es'"},
                                                         {"speed -1", "incorrect speed format"},
                                                         {"speed nan", "incorrect speed format"},
                                                         {"speed 2", "Speed set to: 2x"},
                                                         {"mockdisconnection", "Disconnected!"},
                                                         {"login ana", "two parameters"},
                                                         {"startcrisis HurricaneQS", "Invalid crisis id!"},
                                                         {"endyear", "Year ended and removed"}};
    for (const auto& [line, answer] : lines)
        EXPECT_THAT(console.commands().ParseCommand(line), HasSubstr(answer)) << line;
    // The ended year has to play out before the game can be ended from a running map.
    PlayUntil(*usher, [] { return session().year == 1 && isClockRunning(); });
    EXPECT_EQ(console.commands().ParseCommand("endgame"), "Game Ended!");
    PlayUntil(*usher, [&] { return usher->hasSeenCertificate(); });
}

}  // namespace

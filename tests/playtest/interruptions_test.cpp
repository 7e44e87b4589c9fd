// What happens when one thing ends, or fails, while another is still under way.
#include <filesystem>
#include <fstream>

#include "framework/localization/language_manager.h"
#include "game_views/help/help_view.h"
#include "game_views/help/tutorial_view.h"
#include "game_views/request/request_view.h"
#include "online/game_stack/disconnection_view.h"
#include "online/game_stack/save_manager.h"
#include "playtest/played_game_test.h"
#include "service/stand_in_server.h"

namespace {

using Fault = StandInServer::Fault;

struct Interruptions : PlayedGameTest {
    /// Reaches the map as a user of the stand-in service.
    void BeginOnline() {
        // The server has to exist before the launch, since its address goes into the deployment.
        server.emplace(StandInServer::Options{.apiKey = "key", .accounts = {{"ana", "secreto"}}});
        Launch({.deployment = {server->url(), "key"}}, {"AMB", DifficultyType::Normal, "en", "ana", "secreto"});
        ReachMap();
    }

    Resident& AwaitResident() {
        Resident* found = nullptr;
        // The condition stores what it finds and is true once that is not null. If no resident
        // turns up, Await throws, so the dereference below never meets a null pointer.
        Await([&] { return (found = game().map().node().GetComponentInChildren<Resident>()); });
        return *found;
    }

    void Accept(Resident& resident) {
        game().map().onTalkToResident.Raise(resident);
        driver->TapWidget("Accept");
        AwaitState("StateMap");
    }

    void SkipHours(int hours) {
        // The clock is set, not advanced: the argument adds to a running total over a fixed start.
        // Calls with 0, 5 and 2 put it at 0, 5 and 7 hours after that start.
        driver->platform().SetUtcNow(DateTime::FromUnixSeconds(1'900'000'000 + (hoursSkipped += hours) * 3600));
    }

    std::optional<StandInServer> server;
    int hoursSkipped = 0;
};

TEST_F(Interruptions, PlayTimeCountsTheLastYearButNotTheTitleScreen) {
    Launch({}, {.resume = true});
    SkipHours(0);
    ReachMap();
    ExitToTitle();
    SkipHours(5);
    ReachMap();
    session().year = static_cast<int>(game().settings().years.size()) - 1;
    SkipHours(2);
    game().EndYear();
    PlayUntil(*usher, [] { return CurrentStateName() == "StateEndGame"; });
    // Of the 7 hours skipped, the 5 on the title must not count and the 2 in the last year must.
    // Rounding to whole hours absorbs the little time that play itself may add.
    EXPECT_EQ(RoundToInt(static_cast<float>(session().playtime.totalSeconds()) / 3600), 2);
}

TEST_F(Interruptions, ASaveThatTheDeviceRefusesIsAnnouncedOnceUntilOneIsTaken) {
    Launch();
    ReachMap();
    // Puts a plain file where the device folder was, so nothing can be stored beneath it. Passing
    // false makes an empty folder again; earlier saves are gone either way.
    const auto refuse = [&](bool refused) {
        std::filesystem::remove_all(device.path());
        if (refused) std::ofstream(device.path()) << "A file now stands where the folder was.";
        if (!refused) std::filesystem::create_directories(device.path() + "/prefs");
    };
    // Not a mere query: a call attempts a save and steps the game, so the order and number of
    // calls below are part of the test.
    const auto isAnnounced = [&] {
        game().SaveGame();
        driver->Step(1);
        return driver->FindWidget(Localize("Core/Save/Refused/Title")).has_value();
    };

    refuse(true);
    EXPECT_TRUE(isAnnounced());
    EXPECT_FALSE(isClockRunning());
    ReachMap();
    EXPECT_FALSE(isAnnounced()) << "the player knows";
    refuse(false);
    EXPECT_FALSE(isAnnounced());
    refuse(true);
    EXPECT_TRUE(isAnnounced()) << "a save has worked since";
    ReachMap();
    TakeErrors();
}

TEST_F(Interruptions, ALostConnectionDialogOfASaveLetsTheMapGoOnUnlessATutorialHoldsIt) {
    Launch();
    ReachMap();
    SaveManager& saves = *SaveManager::instance;
    DisconnectionView& dialog = ViewManager::View<DisconnectionView>();
    const auto tooltipsEnabled = [] {
        const auto buildings = game().map().node().GetComponentsInChildren<Building>();
        return std::all_of(buildings.begin(), buildings.end(), [](Building* each) { return each->isTooltipEnabled; });
    };
    // Shows the dialog, checks that both clock and tooltips are off, then hides it. With false no
    // handler is attached, so nothing tells the map to go on. The ASSERT leaves this lambda alone,
    // not the test.
    const auto dismiss = [&](bool isHandled) {
        dialog.Show(true, {}, {}, "Core/Disconnected/Button/Continue", "Core/Disconnected/Button/Retry",
                    "Core/Disconnected/Generic/Message", false, false);
        driver->Step(0.5f);
        ASSERT_FALSE(isClockRunning() || tooltipsEnabled());
        // Attached anew for a handled dismissal, and before the hiding, because a handler serves
        // one hiding and is then dropped.
        if (isHandled) dialog.onHide.Add(&saves, &SaveManager::HandleDisconnectionDismissed);
        dialog.Hide();
    };

    dismiss(true);
    EXPECT_TRUE(isClockRunning() && tooltipsEnabled());
    dismiss(false);
    EXPECT_FALSE(isClockRunning()) << "the handler was for one hiding";

    ViewManager::View<TutorialView>().Show(ServiceType::clerkAMB, NpcPortrait::ExpressionType::Neutral,
                                           "Tutorial_Approval1");
    dismiss(true);
    EXPECT_FALSE(isClockRunning() || tooltipsEnabled());
    driver->TapWidget("Continue");
    driver->Step(0.5f);
    EXPECT_TRUE(isClockRunning());
}

TEST_F(Interruptions, ANewGameWaitsForTheUploadOfTheLastOne) {
    BeginOnline();
    ExitToTitle();
    driver->TapWidget("NewGame");
    driver->TapWidget("Yes");
    server->SetFault("tracking.saveState", Fault::Stall);
    SaveManager::instance->SaveGame();
    driver->TapWidget("Okay");
    driver->Step(2);
    ASSERT_TRUE(SaveManager::instance->isBusy());
    server->SetFault("tracking.saveState", Fault::None);
    PlayUntil(*usher, [] { return CurrentStateName() == "StateSetup"; });
    // Each holds for an empty list too, so other errors or none are accepted, but not one that
    // speaks of a busy manager.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::Not(testing::HasSubstr("Busy"))));
}

TEST_F(Interruptions, ACompletionThatFailsAfterLeavingOffersNoRetry) {
    BeginOnline();
    server->SetFault("tracking.completeGame", Fault::Stall);
    // The game ends and is left at once, while the completion is still stalled. The failure thus
    // arrives at the title, where it is logged but must neither open a dialog nor cost the player
    // the save.
    game().EndGame();
    game().ExitToTitle();
    AwaitState("StateTitle");
    server->SetFault("tracking.completeGame", Fault::None);
    driver->Step(2);
    EXPECT_FALSE(ViewManager::IsShown<DisconnectionView>());
    EXPECT_TRUE(SaveManager::instance->HasAnySave());
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
}

TEST_F(Interruptions, TheDepartmentTutorialWaitsForAFollowerWhoStays) {
    Launch();
    ReachMap();
    Resident& resident = AwaitResident();
    Accept(resident);
    // Sends the follower away before the game is stepped again, so the tutorial must not show. The
    // second acceptance leaves the resident in place, and the tutorial comes.
    game().GetComponent<Game::Flow>()->states().map.SetResident(nullptr);
    Game::GetActiveRequestView().Hide();
    driver->Step(2);
    EXPECT_FALSE(ViewManager::IsShown<TutorialView>());
    Accept(resident);
    driver->Step(2);
    EXPECT_TRUE(ViewManager::IsShown<TutorialView>());
}

TEST_F(Interruptions, TheMapWaitsBehindABookOpenedAsTheNewspaperCloses) {
    Launch();
    ReachMap();
    game().SetCrisis(CrisisType::Wildfire);
    session().GetTutorial(TutorialType::Crisis).completed = true;
    AwaitState("StateCrisis");
    ReachMap();
    Await([] { return CurrentStateName() == "StateNewspaper"; }, 60);
    driver->TapWidget("Continue");
    // Opened with no further wait after the tap on Continue. The state then becomes StateMap while
    // the book is open, which is why the map's node and clock are checked and not the state alone.
    ViewManager::View<HelpView>().Show();
    AwaitState("StateMap");
    EXPECT_FALSE(game().map().node().activeSelf() || isClockRunning());
    driver->TapWidget("Close");
    driver->TapWidget("Taxes");
    EXPECT_TRUE(game().map().node().activeSelf());
}

TEST_F(Interruptions, AVisitWhoseRoutineFailsIsCutShortAndPlayGoesOn) {
    Launch();
    ReachMap();
    // No building of this county houses another edition's department, so the flight there fails at once.
    game().map().onEnterBuilding.Raise(ServiceType::emergencyQS);
    AwaitState("StateBuilding");
    AwaitState("StateMap");
    // Exactly one error is expected, and taking it here keeps the check at the end from failing on
    // it. The careful bot then makes a whole visit, to show that the flow still works.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("in a routine of Flow")));
    CarefulBot careful(*driver, {}, 1);
    PlayUntil(careful, [] { return CurrentStateName() == "StateBuilding"; });
    PlayUntil(careful, [] { return CurrentStateName() == "StateMap" && isClockRunning(); });
}

TEST_F(Interruptions, ATapOnTheTabWinsOverAWalkThatEndsInTheSameFrame) {
    Launch();
    ReachMap();
    Accept(AwaitResident());
    BaseRequestView& tab = Game::GetActiveRequestView();
    // Both events are raised with no step between them, the tab first. The walk's arrival comes
    // second and must still lose.
    tab.onMaximize.Raise(tab);
    game().map().onEnterBuilding.Raise(ServiceType::clerkAMB);
    driver->Step(0.1f);
    EXPECT_EQ(CurrentStateName(), "StateResident");
}

}  // namespace

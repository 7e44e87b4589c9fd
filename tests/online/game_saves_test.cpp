/*
 * Checks the text form of save times, and how saves move between the device and the service for
 * anonymous and logged-in players. The tests drive the connector and the save manager through the
 * fixture, which steps the game until one of an operation's two callbacks has run. Saves are told
 * apart by their funds, and `anon` and `user1` are separate slots in the device's storage. The
 * last suite runs a table of operations under each fault and checks after each that the latest
 * save can still be continued.
 */
#include "engine/platform/application.h"
#include "engine/platform/page_calls.h"
#include "online/game_stack/save_time.h"
#include "online/game_stack_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using Failure = SaveManager::Failure;
using GameSavesTest = GameStackTest;

TEST(SaveTimeTest, ReadsBackInOrderAcrossNoonMidnightAndNewYear) {
    EXPECT_EQ(FormatSaveTime(DateTime::FromUnixSeconds(1'741'176'007)), "3/5/2025 12:00:07 PM");
    int64_t previous = 0;
    // Runs from the evening of 12/29/2024 to the morning of 1/2/2025 (UTC). The step is one second
    // short of half an hour, so the seconds change along with the minutes.
    for (int64_t time = 1'735'500'000; time < 1'735'800'000; time += 1799) {
        const std::string text = FormatSaveTime(DateTime::FromUnixSeconds(time));
        // The exchange hands back the previous rank while it stores the new one, so each time has
        // to rank strictly above the one before it.
        EXPECT_GT(RankSaveTime(text).value(), std::exchange(previous, RankSaveTime(text).value())) << text;
    }
    // A padded 24-hour time is accepted too, and ranks the same as its 12-hour form.
    EXPECT_EQ(RankSaveTime("03/05/2025 13:00:00"), RankSaveTime("3/5/2025 1:00:00 PM"));
    // The month comes first, so 25/12 is no date. A date without a time and one with dots are
    // refused as well.
    for (const char* text : {"", "25/12/2025 10:00:00", "3/5/2025", "5.3.2025 1:00:00"})
        EXPECT_FALSE(RankSaveTime(text));
}

TEST_F(GameSavesTest, AGameFollowsItsUserToAnotherDevice) {
    LogIn();
    ASSERT_TRUE(Run(connector(), &VarnelConnector::RegisterStats));
    ASSERT_TRUE(Run(saves(), &SaveManager::NewGame));
    // The quotes and the ñ have to survive both the save format and the trip to the service.
    session().countyName = "Peña \"Alta\"";
    ASSERT_TRUE(SaveWithFunds(4200));
    ASSERT_TRUE(Run(connector(), &VarnelConnector::Heartbeat));
    // A copy, because Restart replaces the storage. Its session entry is looked for in the log at
    // the end.
    const Storage firstDevice = storage();

    // The device is now empty, so a save found here could only come from the service, and ben must
    // not be offered ana's.
    Restart({});
    LogIn("ben");
    ASSERT_TRUE(Run(connector(), &VarnelConnector::CheckForSaves));
    EXPECT_FALSE(saves().HasAnySave());

    // The other edition keeps its own saves: the same user has none here, and both keys carry the
    // edition's letters.
    Restart({}, "QS");
    LogIn();
    ASSERT_TRUE(Run(connector(), &VarnelConnector::CheckForSaves));
    EXPECT_FALSE(saves().HasAnySave());
    EXPECT_EQ(saves().LoggedInPrefKeyVersioned(), "userQS1");
    EXPECT_EQ(saves().AnonymousPrefKeyVersioned(), "anonQS");

    Restart({});
    LogIn();
    // With nothing stored on this device, 4200 can only have come from the service.
    EXPECT_EQ(ContinuedFunds(), 4200);
    EXPECT_EQ(session().countyName, "Peña \"Alta\"");
    ASSERT_TRUE(Run(connector(), &VarnelConnector::RegisterStats));
    for (const char* name : {"Mismatched Requests", "Matched Requests", "Citizen Satisfaction", "Population",
                             "Reserve Funds", "Buildings Constructed"}) {
        connector().SetStat(name, 12);
    }
    connector().SetStat("Stadium Built", "Yes");
    EXPECT_TRUE(Run(connector(), &VarnelConnector::CommitStats));
    EXPECT_TRUE(Run(connector(), &VarnelConnector::CompleteGame, 3334.f));
    EXPECT_TRUE(Run(saves(), &SaveManager::ClearGame));
    ASSERT_TRUE(Run(connector(), &VarnelConnector::CheckForSaves));
    EXPECT_FALSE(saves().HasAnySave());

    // The log has been collected since the fixture was built, so this covers all the logins and
    // restarts above, and has to stay last.
    for (const std::string& secret : {TestAccounts().apiKey, std::string("ana's secret"), firstDevice.at("session")}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
}

TEST_F(GameSavesTest, TheStoredLoginResumesUntilALogout) {
    LogIn();
    Restart(storage());
    // Nobody logs in after the restart; the user comes from the stored entries alone.
    EXPECT_EQ(connector().uid(), 1);

    connector().Logout();
    // Only the cookie outlives a logout, so the next start finds no session to resume.
    EXPECT_THAT(storage(), ElementsAre(Key("cookie")));
    Restart(storage());
    EXPECT_FALSE(connector().isLoggedIn());
}

TEST_F(GameSavesTest, ANewGameKeepsOnlyTheMuteFlagAndCustomSettings) {
    session().muted = true;
    session().SavedSettings = {.bgmVolume = 10, .isCustom = true};
    ASSERT_TRUE(SaveWithFunds(900));
    ASSERT_TRUE(Run(saves(), &SaveManager::NewGame));
    EXPECT_TRUE(session().muted);
    EXPECT_EQ(session().SavedSettings.bgmVolume, 10);
    EXPECT_EQ(session().funds, 0);
    // The save with 900 no longer counts once a new game has begun.
    EXPECT_FALSE(saves().HasAnySave());
}

TEST_F(GameSavesTest, AfterAnUnverifiedLoginTheGameIsTheAnonymousPlayers) {
    LogIn("uma");
    connector().Disconnect();
    // Connecting again must not bring uma back as the user, so the save below lands in `anon` and
    // nothing is stored under a user key.
    ASSERT_TRUE(Run(connector(), &VarnelConnector::Connect));
    ASSERT_TRUE(SaveWithFunds(700));
    EXPECT_THAT(storage(), ElementsAre(Key("anon")));
    EXPECT_EQ(ContinuedFunds(), 700);
}

TEST_F(GameSavesTest, AUserWhoseConnectionDroppedKeepsToTheirOwnSlot) {
    ASSERT_TRUE(SaveWithFunds(100));
    // Kept to prove later that nothing done in the user's name touched the anonymous slot.
    const std::string anonymousSave = storage().at("anon");
    LogIn();
    ASSERT_TRUE(Run(saves(), &SaveManager::NewGame));
    // An empty reply to the heartbeat makes the connector drop the user, though nobody has logged
    // out.
    server.SetFault("*", Fault::Empty);
    EXPECT_FALSE(Run(connector(), &VarnelConnector::Heartbeat));
    ASSERT_FALSE(connector().isLoggedIn());
    TakeErrors();

    // False although `anon` holds a save: until a logout, the save manager stays with the slot of
    // the user who was dropped.
    EXPECT_FALSE(saves().HasAnySave());
    ASSERT_TRUE(SaveWithFunds(200));
    EXPECT_EQ(ContinuedFunds(), 200);
    ASSERT_TRUE(Run(saves(), &SaveManager::ClearGame));
    EXPECT_THAT(storage(), Not(Contains(Key("user1"))));
    EXPECT_EQ(storage()["anon"], anonymousSave);

    // Only this explicit logout hands the game back to the anonymous slot, where the 100 is still
    // waiting.
    connector().Logout();
    EXPECT_EQ(ContinuedFunds(), 100);
}

TEST_F(GameSavesTest, WhileDisconnectedASaveSucceedsAtOnceAndIsUploadedLater) {
    LogIn();
    ASSERT_TRUE(Run(saves(), &SaveManager::NewGame));
    connector().Disconnect();
    // Empties the record of calls, so that the list below starts at the disconnect.
    server.TakeCalls();
    int successes = 0;
    saves().SaveGame([&] { ++successes; });
    // No frame has passed yet, so the success callback ran inside SaveGame itself.
    EXPECT_EQ(successes, 1);
    stage->Step(5);
    // The heartbeat restores the connection first, and then the waiting save goes up.
    EXPECT_THAT(server.TakeCalls(), ElementsAre("tracking.heartbeat", "tracking.saveState"));

    saves().SaveGame([&] { ++successes; });
    // The connection is back, so the save before this one is still under way. The second is turned
    // away with an error, and neither of its callbacks may run.
    saves().SaveGame([] { ADD_FAILURE(); }, [] { ADD_FAILURE(); });
    stage->Step(5);
    EXPECT_EQ(successes, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("[SaveManager][SaveGame] Busy!"));
}

TEST_F(GameSavesTest, ChoosesBetweenTheLocalAndTheRemoteCopy) {
    LogIn();
    ASSERT_TRUE(Run(saves(), &SaveManager::NewGame));
    // The funds tell which copy won. NEITHER is the -1 that ContinuedFunds returns when nothing
    // was loaded.
    constexpr int LOCAL = 1, REMOTE = 2, NEITHER = -1;
    const auto copy = [](int funds, const char* time, int uid = 1) {
        Session saved = session();
        std::tie(saved.funds, saved.timeStamp, saved.uid) = std::tuple(funds, time, uid);
        return saved.Save();
    };
    // One second apart, across the new year. Compared as plain text, "12/31/2025" would sort after
    // "1/1/2026", so these two also show that times are compared by rank.
    const char* early = "12/31/2025 11:59:59 PM";
    const char* late = "1/1/2026 12:00:00 AM";
    // Cut off in the middle, so that the text can no longer be read as a save.
    const std::string cutShort = copy(LOCAL, late).substr(0, 300);
    // The local copy wins only if it is the user's own and its time is later, or if the remote
    // copy or its time cannot be read. With equal times the remote one wins: its funds of 2 are
    // expected, not 1.
    const struct {
        const char* name;
        std::string local, remote;
        int winner;
    } cases[] = {
        {"local is newer", copy(LOCAL, late), copy(REMOTE, early), LOCAL},
        {"remote is newer", copy(LOCAL, early), copy(REMOTE, late), REMOTE},
        {"same time", copy(LOCAL, late), copy(REMOTE, late), REMOTE},
        {"another user's", copy(LOCAL, late, 2), copy(REMOTE, early), REMOTE},
        {"local time unreadable", copy(LOCAL, "?"), copy(REMOTE, early), REMOTE},
        {"remote time unreadable", copy(LOCAL, early), copy(REMOTE, "?"), LOCAL},
        {"both times unreadable", copy(LOCAL, "?"), copy(REMOTE, "?"), LOCAL},
        {"local unreadable", cutShort, copy(REMOTE, early), REMOTE},
        {"remote unreadable", copy(LOCAL, "?"), cutShort, LOCAL},
        {"both unreadable", cutShort, "{}", NEITHER},
    };
    for (const auto& [name, local, remote, winner] : cases) {
        storage()["user1"] = local;
        // Goes straight to the connector, past the save manager, so the service's copy changes
        // while the local slot keeps the text set above.
        ASSERT_TRUE(Run(connector(), &VarnelConnector::SaveGame, remote));
        EXPECT_EQ(ContinuedFunds(), winner) << name;
        // Loading only chooses; it does not write the winner back to the device.
        EXPECT_EQ(storage()["user1"], local) << name;
    }
    EXPECT_EQ(saves().lastFailure(), Failure::Unreadable);
    // The whole table leaves a single error, from the last case: one unreadable copy is no error
    // while the other can be used.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read")));
}

TEST_F(GameSavesTest, TroubleWithTheDeviceIsAFailureThatLosesNothing) {
    EXPECT_EQ(ContinuedFunds(), -1);
    EXPECT_EQ(saves().lastFailure(), Failure::NoSave);

    storage()["anon"] = "not a save";
    EXPECT_EQ(ContinuedFunds(), -1);
    EXPECT_EQ(saves().lastFailure(), Failure::Unreadable);
    // The unreadable text stays in its slot until a new save replaces it.
    EXPECT_EQ(storage()["anon"], "not a save");
    TakeErrors();

    ASSERT_TRUE(SaveWithFunds(100));
    stage->platform().memoryStorage.writable = false;
    EXPECT_FALSE(SaveWithFunds(200));
    EXPECT_EQ(saves().lastFailure(), Failure::Storage);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not store 'anon'")));
    // The refused write has left the earlier save whole, and loading needs no write.
    EXPECT_EQ(ContinuedFunds(), 100);
}

TEST_F(GameSavesTest, AnOperationThatThePartnerBridgeRefusesStillEnds) {
    connector().displayLoginPromo = false;
    PageCalls::Receive("PlexaConnector", "Login_Success");  // Logged in, but never enabled.
    // The bridge refuses each request at once, and the save manager has to turn that into its
    // failure callback, or Run would find that none had run.
    for (const auto operation :
         {&SaveManager::NewGame, &SaveManager::SaveGame, &SaveManager::LoadGame, &SaveManager::ClearGame}) {
        EXPECT_FALSE(Run(saves(), operation));
        EXPECT_THAT(TakeErrors(), Contains("[PlexaConnector] Not connected or enabled!"));
    }
    EXPECT_THAT(stage->platform().pageCalls, IsEmpty());
}

class GameFaultTest : public GameStackTest, public testing::WithParamInterface<Fault> {};

TEST_P(GameFaultTest, EveryOperationEndsTheNextGoesOutAndTheLatestSaveSurvives) {
    // Comes before the login and the first save, because it restarts the game on an empty device.
    if (GetParam() == Fault::Stall) BeImpatient();
    const bool empty = GetParam() == Fault::Empty;
    int latest = 0;
    // Binds an operation and copies of its arguments into a call without parameters, so that a
    // table row can run it later.
    const auto call = [&](auto operation, auto... arguments) {
        return [=, this] { return Run(connector(), operation, arguments...); };
    };
    // A stat is set first, so that there is something to commit.
    const auto commit = [&] {
        connector().SetStat("Population", 1);
        return Run(connector(), &VarnelConnector::CommitStats);
    };
    const auto reconnect = [&] {
        connector().Disconnect();
        return Run(connector(), &VarnelConnector::Connect);
    };
    // The three flags are what is expected right after the fault. An empty reply is enough for a
    // logout, an upload or a completed game, but costs the connection where a login, a heartbeat
    // or statistics need an answer. The heartbeat loses the connection under each fault.
    const struct {
        const char* method;
        std::function<bool()> attempt;
        bool succeeds, staysConnected, keepsUser;
    } cases[] = {
        {"system.connect", reconnect, false, false, false},
        {"user.login", call(&VarnelConnector::Login, "ana", "ana's secret"), false, !empty, false},
        {"user.logout", call(&VarnelConnector::LogoutOnVarnel), empty, true, true},
        {"tracking.heartbeat", call(&VarnelConnector::Heartbeat), false, false, !empty},
        {"tracking.registerStats", call(&VarnelConnector::RegisterStats), false, !empty, !empty},
        {"tracking.saveStats", commit, false, !empty, !empty},
        {"tracking.listSaves", call(&VarnelConnector::CheckForSaves), false, true, true},
        {"tracking.saveState", [&] { return SaveWithFunds(++latest); }, empty, true, true},
        // From here on the device holds a later save than the service.
        {"tracking.startGame", [&] { return Run(saves(), &SaveManager::NewGame); }, false, true, true},
        {"tracking.resumeGame", [&] { return Run(saves(), &SaveManager::LoadGame); }, false, true, true},
        {"tracking.completeGame", call(&VarnelConnector::CompleteGame, 1.f), empty, true, true},
    };

    LogIn();
    ASSERT_TRUE(Run(saves(), &SaveManager::NewGame));
    ASSERT_TRUE(SaveWithFunds(++latest));
    for (const auto& [method, attempt, succeeds, staysConnected, keepsUser] : cases) {
        SCOPED_TRACE(method);
        // Done before the fault is set, so that an earlier row cannot leave the statistics
        // unregistered for this one.
        ASSERT_TRUE(Run(connector(), &VarnelConnector::RegisterStats));
        server.SetFault(method, GetParam());
        server.TakeCalls();
        EXPECT_EQ(attempt(), succeeds);
        // Exactly one call: a failed operation neither tries again by itself nor sets off another.
        EXPECT_THAT(server.TakeCalls(), ElementsAre(method));
        EXPECT_EQ(connector().isConnected(), staysConnected);
        EXPECT_EQ(connector().isLoggedIn(), keepsUser);

        server.SetFault(method, Fault::None);
        // Connects first if the fault cost the connection, which shows that the next operation
        // gets through.
        LogIn();
        // From the upload row on, this is 2: that save was stored on the device even when its
        // upload failed, and must win over the 1 on the service.
        EXPECT_EQ(ContinuedFunds(), latest);
    }
    TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(, GameFaultTest, EVERY_FAULT, FaultName);

}  // namespace

// The publisher library's web manager and save manager, over real HTTP against the stand-in service.
#include "app/components.h"
#include "engine/platform/page_calls.h"
#include "engine/util/log.h"
#include "online/faults.h"
#include "online/publisher_stack/save_manager.h"
#include "online/publisher_stack/varnel_connector.h"
#include "online/publisher_stack/web_manager.h"
#include "support/engine_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Varnel::Ref;
using Saves = Varnel::SaveManager;
using Status = WebManager::LoginStatus;

class PublisherTest : public EngineTest {
protected:
    // `_SAVE` followed by the user's ID; ana's is Varnel_1, as ben's is Varnel_2.
    static constexpr const char* ANAS_KEY = "_SAVEVarnel_1";

    PublisherTest() {
        RegisterAllComponents();
        Log::SetPrintLevel(LogKind::Exception);
        // Members are built before this body runs, so the server already has its address here,
        // although it is declared last.
        platform().deployment = {server.url(), TestAccounts().apiKey};
    }

    static WebManager& web() { return *WebManager::Instance; }
    static Saves& saves() { return *Saves::Instance; }
    static Varnel::VarnelConnector& connector() { return *web().GetComponent<Varnel::VarnelConnector>(); }
    std::map<std::string, std::string>& storage() { return platform().memoryStorage.values; }

    /// Builds the online side anew; the storage stays.
    void Start(const std::string& overrides = "") {
        // The old node goes at once, so that two web managers never exist side by side.
        if (WebManager::Instance) web().node().DestroyImmediate();
        Build("<Node template='Prefabs/publisher_online'>" + overrides + "</Node>");
    }

    void Boot(const std::string& overrides = "") {
        // Tests that call Start alone stay on the scripted network, where no request is answered
        // unless the test does it.
        platform().UseRealNetwork();
        Start(overrides);
        Finish(web().Boot());
    }

    void Finish(const RoutineHandle& routine) {
        // The limit turns a routine that never ends into a failed test. The assertion leaves only
        // this helper, so the caller still goes on.
        for (int frame = 0; frame < 1000 && routine.running(); ++frame) Frames();
        ASSERT_FALSE(routine.running());
    }

    Status LogIn(const std::string& name, const std::string& password) {
        const Ref<Status> status;
        Finish(web().AttemptLogin(status, name, password));
        // The result in the box and the manager's own status must agree after each attempt, failed
        // ones included.
        EXPECT_EQ(status.Value, web().UserStatus());
        return status;
    }

    void BootAsAna(const std::string& overrides = "") {
        Boot(overrides);
        ASSERT_EQ(LogIn("ana", "ana's secret"), Status::LoggedIn);
        Finish(web().ConfirmUser());
        ASSERT_TRUE(web().UserConfirmed());
    }

    bool Run(Routine (Saves::*operation)(Ref<bool>)) {
        const Ref<bool> success;
        Finish(saves().StartRoutine((saves().*operation)(success)));
        return success;
    }

    bool SaveWithScore(int score) {
        // Needs a cached record, so a game must have been started or loaded before.
        saves().CachedSave->Score = score;
        return Run(&Saves::SaveGame);
    }

    /// Puts a text in the place of the service's copy.
    void Upload(const std::string& text) {
        bool done = false;
        connector().SaveGame(text, [&](RestConnector::CallResult) { done = true; }, {});
        // Wraps the wait for the callback in a routine, so that Finish and its frame limit apply
        // here too. `done` is captured by reference and has to live until then.
        Finish(web().StartRoutine([&]() -> Routine { co_await Until([&] { return done; }); }));
    }

    SaveStatePtr Download() {
        const Ref<SaveStatePtr> remote;
        // Asks the web manager directly, so the cached record stays as it is. The result is null
        // if the service has no save.
        Finish(web().LoadData(remote, false));
        return remote;
    }

    // A missing record counts as 0, so real saves in these tests need another score.
    static int ScoreOf(const SaveStatePtr& record) { return record ? record->Score : 0; }

    StandInServer server{TestAccounts()};
};

TEST_F(PublisherTest, LogsInRemembersTheUserAndForgetsThemAgain) {
    Boot();
    EXPECT_TRUE(web().Connected());
    EXPECT_EQ(LogIn("ana", "a guess"), Status::NotLoggedIn);
    EXPECT_EQ(LogIn("uma", "uma's secret"), Status::Unverified);
    // An unverified user is still anonymous to the game.
    EXPECT_EQ(web().UserID(), "anon");
    EXPECT_EQ(LogIn("ben", "ben's secret"), Status::LoggedIn);

    // The objects are rebuilt but the storage stays, so ben's login is resumed from what was
    // stored.
    Boot();
    EXPECT_EQ(web().UserStatus(), Status::LoggedIn);
    EXPECT_EQ(web().UserID(), "Varnel_2");
    EXPECT_EQ(web().UserDisplayName(), "ben");

    web().LogOut();
    Boot();
    EXPECT_EQ(web().UserStatus(), Status::NotLoggedIn);
}

TEST_F(PublisherTest, TheBootStopsWaitingAfterThirtySeconds) {
    Start();
    const RoutineHandle boot = web().Boot();
    // 29.5 seconds are still within the limit; one more makes 30.5 and passes it.
    RunFor(29.5f);
    EXPECT_TRUE(boot.running());
    RunFor(1);
    EXPECT_FALSE(boot.running());
    EXPECT_EQ(web().UserID(), "anon");

    // The connector accepts the late answer, but the web manager has already settled on playing
    // without a connection, and stays that way.
    platform().scriptedHttp.Answer(200, R"({"sessid":"late"})");
    Frames(2);
    EXPECT_TRUE(connector().isConnected());
    EXPECT_FALSE(web().Connected());
}

TEST_F(PublisherTest, WithNoServiceTheGameLivesOnTheDevice) {
    platform().deployment = {};
    Boot();
    saves().SetSettings({true, 10, 20, 30, "es", false});
    ASSERT_TRUE(Run(&Saves::NewGame));
    // Set just before the save, yet false again after the load below, while the volume and the
    // language come back.
    saves().CachedSave->Settings.screenReaderEnabled = true;
    ASSERT_TRUE(SaveWithScore(40));
    const Guid id = saves().CachedSave->Id;

    // Drops everything held in memory, so the load has to read the device.
    Boot();
    ASSERT_TRUE(Run(&Saves::LoadGame));
    EXPECT_EQ(saves().CachedSave->Id, id);
    EXPECT_EQ(saves().CachedSave->Score, 40);
    EXPECT_EQ(saves().Settings().bgmVolume, 30);
    EXPECT_EQ(saves().Settings().languageCode, "es");
    EXPECT_FALSE(saves().Settings().isCustom || saves().Settings().screenReaderEnabled);

    saves().CompleteGame();
    EXPECT_THAT(storage(), IsEmpty());
    EXPECT_TRUE(Saves::IsGameComplete());
    EXPECT_FALSE(Run(&Saves::SaveGame));
    EXPECT_FALSE(Run(&Saves::CompleteGame));
    // One error for the refused save and one for the refused completion.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("no game to save")).Times(2));
}

TEST_F(PublisherTest, ReconcilesTheDevicesCopyWithTheServices) {
    BootAsAna();
    constexpr int NEITHER = 0, DEVICE = 1, REMOTE = 2;
    // Makes a save text whose score names its side. MarkTimestamp reads the platform's clock,
    // which is therefore set first.
    const auto copy = [&](int score, int64_t time) {
        const auto record = std::make_shared<SaveState>();
        record->Id = Guid::NewGuid();
        record->Score = score;
        platform().SetUtcNow(DateTime::FromUnixSeconds(time));
        record->MarkTimestamp();
        return SaveState::ToText(record);
    };
    // The newer copy wins, and the service's wins a tie. A device copy without a remote one is
    // dropped, because the service has answered that the game is gone. Rows without a remote copy
    // must come first: Upload can replace the service's copy but not remove it, so a later row
    // would find the one before.
    const struct {
        const char* name;
        std::string device, remote;  // Empty for none.
        int winner;
    } cases[] = {
        {"neither", "", "", NEITHER},
        {"completed elsewhere", copy(DEVICE, 100), "", NEITHER},
        {"only remote", "", copy(REMOTE, 100), REMOTE},
        {"device newer", copy(DEVICE, 101), copy(REMOTE, 100), DEVICE},
        {"same time", copy(DEVICE, 100), copy(REMOTE, 100), REMOTE},
        {"remote newer", copy(DEVICE, 100), copy(REMOTE, 101), REMOTE},
        {"device unreadable", "rubbish", copy(REMOTE, 100), REMOTE},
        {"remote unreadable", copy(DEVICE, 100), "rubbish", DEVICE},
    };
    // Starting and completing a game leaves neither side with a save, as the first row needs.
    ASSERT_TRUE(Run(&Saves::NewGame));
    ASSERT_TRUE(Run(&Saves::CompleteGame));
    for (const auto& [name, device, remote, winner] : cases) {
        SCOPED_TRACE(name);
        if (!device.empty()) storage()[ANAS_KEY] = device;
        if (!remote.empty()) Upload(remote);

        // Finding no save is also a success; only the score shows that nothing was loaded.
        EXPECT_TRUE(Run(&Saves::LoadGame));
        EXPECT_EQ(ScoreOf(saves().CachedSave), winner);
        EXPECT_EQ(TakeErrors().empty(), device != "rubbish" && remote != "rubbish");

        // Both copies are now the winner, with its time stamp as it was.
        const std::string expected = winner == NEITHER ? "" : winner == DEVICE ? device : remote;
        const SaveStatePtr uploaded = Download();
        // Whole texts are compared, so a copy that was stamped or numbered afresh on its way would
        // fail here.
        EXPECT_EQ(uploaded ? SaveState::ToText(uploaded) : "", expected);
        // The index operator adds an empty entry if the key is missing, so no save compares equal
        // to "".
        EXPECT_EQ(storage()[ANAS_KEY], expected);
        // Removes that entry or the winner, so that the next row starts with no device copy.
        storage().erase(ANAS_KEY);
    }
}

TEST_F(PublisherTest, ALoadThatNeverHeardFromTheServiceDeletesNothing) {
    BootAsAna();
    ASSERT_TRUE(Run(&Saves::NewGame));
    ASSERT_TRUE(SaveWithScore(7));

    // Stopped by another operation, with a box that held true from before.
    const Ref<bool> loaded = true;
    const RoutineHandle load = saves().StartRoutine(saves().LoadGame(loaded));
    Finish(web().SaveData(saves().CachedSave, false));
    Finish(load);
    // The stopped load has to write false itself, or its caller would take the old true for a
    // success.
    EXPECT_FALSE(loaded);
    EXPECT_EQ(ScoreOf(saves().CachedSave), 7);

    // An empty reply makes the connector drop the user, while the login status stays.
    server.SetFault("*", Fault::Empty);
    Finish(web().AttemptReconnect(false));
    ASSERT_FALSE(connector().isLoggedIn());
    // There is no user to ask the service about, so the device's copy is used. That must not be
    // confused with a service that answered that it has no save, which would delete the copy.
    EXPECT_TRUE(Run(&Saves::LoadGame));
    EXPECT_EQ(ScoreOf(saves().CachedSave), 7);
    EXPECT_TRUE(storage().contains(ANAS_KEY));
    TakeErrors();
}

TEST_F(PublisherTest, ReconnectsBeforeSavingAndReportsStatistics) {
    BootAsAna("<PublisherConnector><statDefinitions name='Roads' type='Count'/></PublisherConnector>");
    ASSERT_TRUE(Run(&Saves::NewGame));
    web().StartHeartbeat();
    web().SetStat("Roads", 3);
    connector().Disconnect();
    server.TakeCalls();

    EXPECT_TRUE(SaveWithScore(1));
    RunFor(31);
    // The save reconnects with a heartbeat before it uploads. The other two calls come from the
    // timer, which sends the changed statistic and then its own heartbeat within the 31 seconds.
    EXPECT_THAT(server.TakeCalls(),
                ElementsAre("tracking.heartbeat", "tracking.saveState", "tracking.saveStats", "tracking.heartbeat"));
    EXPECT_TRUE(Run(&Saves::CompleteGame));
    RunFor(61);
    // After completion, 61 seconds bring no further heartbeat or statistics.
    EXPECT_THAT(server.TakeCalls(), ElementsAre("tracking.completeGame"));
}

TEST_F(PublisherTest, ForAnAnonymousPlayerAnyAnswerOfTheSiteIsAConnection) {
    Boot();
    // A refusal is still an answer, so the site has been reached; a connection that hangs up is
    // not.
    for (const auto& [fault, expected] : {std::pair{Fault::Refuse, true}, {Fault::HangUp, false}}) {
        server.SetFault("*", fault);
        // Starts as the opposite of what is expected, so a box that is never written fails the
        // test.
        const Ref<bool> reached = !expected;
        Finish(web().AttemptReconnect(reached));
        EXPECT_EQ(reached.Value, expected);
    }
}

struct Garden : SaveState {
    void OnSerialize(LiskData::Serializer& serializer) override { serializer.Serialize("trees", trees); }
    int trees = 12;
};

TEST_F(PublisherTest, AGameMayExtendTheRecord) {
    Boot();
    LiskData::Serializer::RegisterType<Garden>("Garden");
    saves().SetSaveType<Garden>();
    // Describes a type that can be serialized but is no SaveState, so SetSaveType has to reject
    // it.
    const LiskData::RegisteredType notASave{
        "SavedSettings", &typeid(SavedSettings),
        [] { return std::unique_ptr<LiskData::ISerializedObject>(new SavedSettings()); }};
    EXPECT_THROW(saves().SetSaveType(notASave), std::invalid_argument);

    ASSERT_TRUE(Run(&Saves::NewGame));
    // 30 differs from the default of 12, so a record that was created but not filled by the load
    // would be noticed. The cast throws if the cached record is not a Garden, which also shows
    // that the rejected type replaced nothing.
    dynamic_cast<Garden&>(*saves().CachedSave).trees = 30;
    ASSERT_TRUE(Run(&Saves::SaveGame));
    ASSERT_TRUE(Run(&Saves::LoadGame));
    EXPECT_EQ(dynamic_cast<Garden&>(*saves().CachedSave).trees, 30);
}

TEST_F(PublisherTest, ThePartnerStepsFollowThePageAndEndWhenRefused) {
    Start();
    const auto answer = [&](const char* method, const char* text = "") {
        PageCalls::Receive("PlexaConnector", method, text);
        // The frames let the waiting routine take up the answer and send its next request.
        Frames(2);
    };
    web().StartRoutine(web().Boot_ConnectPlexa());
    answer("Init_Success", "true");
    answer("Login_Success", "77");
    EXPECT_EQ(web().UserStatus(), Status::LoggedIn);
    web().ConfirmUser();

    const Ref<bool> created, refused = true;
    // Needs two answers, since it asks for a new game and then saves the same text.
    web().StartRoutine(web().NewData_Plexa("game", created));
    // Sent while the new game is still waiting. It has to end by itself with false in its box, and
    // the request before it has to go on undisturbed.
    Finish(web().StartRoutine(web().SaveData_Plexa("too soon", refused)));
    answer("NewGame_Success");
    answer("Save_Success");
    EXPECT_TRUE(created);
    EXPECT_FALSE(refused);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Multiple simutaneous requests")));

    using Call = HeadlessPlatform::PageCall;
    EXPECT_THAT(platform().pageCalls,
                ElementsAre(Call{"plexa.init", {"-1"}}, Call{"plexa.login", {""}}, Call{"plexa.enableGlintpost", {}},
                            Call{"plexa.newGame", {"game"}}, Call{"plexa.save", {"game"}}));
}

class PublisherFaultTest : public PublisherTest, public testing::WithParamInterface<Fault> {};

TEST_P(PublisherFaultTest, EveryOperationEndsAndTheLatestSaveSurvives) {
    // Only a stall needs the shorter timeout; the other faults end the call themselves.
    BootAsAna(GetParam() == Fault::Stall ? "<PublisherConnector callTimeout='1'/>" : "");
    ASSERT_TRUE(Run(&Saves::NewGame));
    int latest = 0;
    ASSERT_TRUE(SaveWithScore(++latest));
    // Lets one method fail, expects the operation to report it, then clears the fault and checks
    // that a load brings back the latest score.
    const auto expectFailure = [&](const char* method, const std::function<bool()>& attempt) {
        SCOPED_TRACE(method);
        server.SetFault(method, GetParam());
        EXPECT_FALSE(attempt());
        EXPECT_TRUE(saves().HasError);
        server.SetFault(method, Fault::None);
        EXPECT_TRUE(Run(&Saves::LoadGame));
        EXPECT_EQ(ScoreOf(saves().CachedSave), latest);
    };
    expectFailure("tracking.startGame", [&] { return Run(&Saves::NewGame); });
    expectFailure("tracking.listSaves", [&] { return Run(&Saves::LoadGame); });
    expectFailure("tracking.resumeGame", [&] { return Run(&Saves::LoadGame); });
    if (GetParam() != Fault::Empty) {  // These two need no reply.
        // The score goes to 2 although the upload fails, so the service still holds 1. The load
        // afterwards must pick the device's newer copy.
        expectFailure("tracking.saveState", [&] { return SaveWithScore(++latest); });
        expectFailure("tracking.completeGame", [&] { return Run(&Saves::CompleteGame); });
    }
    TakeErrors();
}

TEST_P(PublisherFaultTest, EverySessionStepFailsEndsAndLeavesTheNextFree) {
    // The connection timeout is shortened too, because the first step boots again under the fault.
    const std::string impatient =
        GetParam() == Fault::Stall ? "<PublisherConnector connectTimeout='1' callTimeout='1'/>" : "";
    BootAsAna(impatient);
    ASSERT_TRUE(Run(&Saves::NewGame));
    ASSERT_TRUE(SaveWithScore(7));
    const std::pair<const char*, std::function<bool()>> steps[] = {
        {"system.connect",
         [&] {
             // Boots with the same overrides, since the rebuilt objects would otherwise return to
             // the default timeouts.
             Boot(impatient);
             return web().Connected();
         }},
        {"user.login", [&] { return LogIn("ana", "ana's secret") == Status::LoggedIn; }},
        {"tracking.registerStats",
         [&] {
             Finish(web().ConfirmUser());
             return web().UserConfirmed();
         }},
        {"tracking.heartbeat",
         [&] {
             // Starts as true, so the failing step has to write false.
             const Ref<bool> reached = true;
             Finish(web().AttemptReconnect(reached));
             return reached.Value;
         }},
    };
    for (const auto& [method, step] : steps) {
        SCOPED_TRACE(method);
        server.SetFault(method, GetParam());
        server.TakeCalls();
        EXPECT_FALSE(step());
        // Makes sure that the step failed at the faulted method and did not give up before it.
        EXPECT_THAT(server.TakeCalls(), Contains(method));

        server.SetFault(method, Fault::None);
        // Nothing boots again after the failed connect, so the login has to restore the connection
        // by itself.
        ASSERT_EQ(LogIn("ana", "ana's secret"), Status::LoggedIn);
        Finish(web().ConfirmUser());
        EXPECT_TRUE(web().UserConfirmed());
        EXPECT_TRUE(Run(&Saves::LoadGame));
        EXPECT_EQ(ScoreOf(saves().CachedSave), 7);
    }
    TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(, PublisherFaultTest, EVERY_FAULT, FaultName);

}  // namespace

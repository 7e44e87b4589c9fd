#include "engine/platform/preferences.h"
#include "frontend/panels/disconnected_ui.h"
#include "frontend/publisher_scene_test.h"

using namespace Varnel::UI;
using testing::ElementsAre;

namespace {

const std::string NEW_GAME_NOTICE = "Your new game has been created.";
const std::string CONTINUE_NOTICE = "Your saved game has been loaded.";
const std::string RETRY_FAILED = "Still no connection";

class FlowTest : public PublisherSceneTest {
protected:
    // Needs the title screen and no earlier save, as New would then ask for confirmation. The
    // notice is awaited first because CachedSave is read afterwards.
    Guid StartGame() {
        Tap("NewGame");
        Await(NEW_GAME_NOTICE);
        return saves().CachedSave->Id;
    }
    /// A later launch, in which Continue has just met a failing service.
    Guid FailToContinue() {
        LogInToTitle();
        const Guid game = StartGame();
        RelaunchToTitle();
        // Set only once the title is up, so that the launch goes through and Continue is what
        // meets the refusal.
        SetFault("tracking.listSaves", Fault::Refuse);
        Tap("Continue");
        Await("Retry");
        return game;
    }
    void FailToStart() {
        LogInToTitle();
        SetFault("tracking.startGame", Fault::HangUp);
        Tap("NewGame");
        Await("Retry");
    }
    int CallsOf(const std::string& method) {
        // Taking the calls also empties the server's list, so each count covers the time since the
        // last take.
        const std::vector<std::string> calls = server->TakeCalls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), method));
    }
    bool HeartBeats() {
        // Drops what was recorded before, so that only a heartbeat sent from now on counts; up to
        // 400 steps are allowed for it.
        server->TakeCalls();
        return player->StepUntil([&] { return CallsOf("tracking.heartbeat") > 0; }, 400);
    }
    void Hear(Event<>& event, const std::string& name) {
        // The name is captured by value because the handler outlives this call.
        event.Add(this, [this, name] { heard.push_back(name); });
    }

    std::vector<std::string> heard;
};

TEST_F(FlowTest, LogsInStartsAGameAndContinuesItAfterARestart) {
    LaunchOnline();
    Await("LogIn");
    Inspect("login-offer");
    Tap("LogIn");
    FillIn("User", "ana");
    // While the login form is open, the button behind it cannot be used.
    EXPECT_FALSE(player->FindWidget("Continue")->enabled);
    Inspect("login-form");

    SubmitForm("ana", "a guess");
    Await(Localize("Core/Login/Form/Refused"));
    // A refused password leaves the user name in place for another try.
    EXPECT_EQ(player->FindWidget("User")->text, "ana");
    Inspect("login-refused");
    SubmitForm("uma", "uma's secret");
    Await(Localize("Core/Login/Form/Unverified"));
    // The new message replaces the earlier one, it is not added to it.
    EXPECT_FALSE(Shows(Localize("Core/Login/Form/Refused")));
    Inspect("login-unverified");
    EXPECT_FALSE(World::Get().IsSceneLoaded("Frontend"));

    SubmitForm("ana", "ana's secret");
    Await(Localize("Publisher/Splash/Motto"));
    Inspect("splash-1");
    Await(Localize("Publisher/Splash/States"));
    Inspect("splash-2");
    AwaitTitle();
    EXPECT_FALSE(World::Get().IsSceneLoaded("Publisher"));
    EXPECT_EQ(World::Get().activeScene(), "PublisherCore");
    // This user has no save yet, so the title has nothing to continue.
    EXPECT_FALSE(Shows("Continue"));
    const Guid game = StartGame();
    Inspect("notice-new");

    // Without the device's copy, only the service can know of the game.
    Preferences::DeleteKey("_SAVE" + web().UserID());
    LaunchOnline();
    Await("UserName");
    EXPECT_THAT(player->FindWidget("UserName")->text, testing::StartsWith("You are logged in as ana."));
    Inspect("login-change-user");
    Tap("Continue");
    AwaitTitle();
    Inspect("title");
    Tap("Continue");
    Await(CONTINUE_NOTICE);
    EXPECT_EQ(saves().CachedSave->Id, game);
    EXPECT_TRUE(HeartBeats());
}

TEST_F(FlowTest, ShowsTheUsersNameAsItIsWritten) {
    // Markup, a format placeholder and a bracketed tag: each would vanish or change if the name
    // were treated as a text template.
    const std::string name = "<b>{0}</b> [gender]";
    server.emplace(StandInServer::Options{.apiKey = TestAccounts().apiKey, .accounts = {{name, "secret"}}});
    LaunchOnline();
    Tap("LogIn");
    SubmitForm(name, "secret");
    AwaitTitle();
    LaunchOnline();
    Await("UserName");
    EXPECT_THAT(player->FindWidget("UserName")->text, testing::StartsWith("You are logged in as " + name + "."));
}

TEST_F(FlowTest, WithNoServiceAnAnonymousPlayerStartsContinuesAndIsAskedBeforeStartingOver) {
    LaunchOffline();
    EXPECT_EQ(web().UserID(), "anon");
    const Guid first = StartGame();

    LaunchOffline();
    Tap("NewGame");
    Await("Confirm");
    Inspect("overwrite");
    Tap("Cancel");
    Tap("Continue");
    Await(CONTINUE_NOTICE);
    Frontend& frontend = *World::Get().FindComponent<Frontend>();
    // Called directly, since the title is no longer there to tap. With a game already under way
    // the request has no effect, and the save keeps its id.
    frontend.StartNewGame();
    player->Step(1);
    EXPECT_EQ(saves().CachedSave->Id, first);

    LaunchOffline();
    Tap("NewGame");
    Tap("Confirm");
    Await(NEW_GAME_NOTICE);
    // Only the confirmed start replaces the save; cancelling above left the first one to be
    // continued.
    EXPECT_NE(saves().CachedSave->Id, first);
}

TEST_F(FlowTest, ARememberedUserWhoCannotBeConfirmedMayLogOutAndSkip) {
    LogInToTitle();
    LaunchOnline();
    // The user is still remembered from the earlier login, but this refusal keeps the launch from
    // confirming them, and the option to log out appears.
    SetFault("tracking.registerStats", Fault::Refuse);
    Tap("Continue");
    Tap("LogOut");
    SubmitForm("ben", "ben's secret");
    Await(Localize("Core/Login/Form/Refused"));
    Tap("Cancel");
    Tap("Español");
    Tap("NoThanks");
    AwaitTitle();
    EXPECT_FALSE(web().UserConfirmed());
    // The language chosen in the middle of the login carries over to the title.
    EXPECT_TRUE(Shows("Nuevo juego"));
}

TEST_F(FlowTest, NewWaitsForTheSavesAndSoCannotReplaceOneUnasked) {
    LogInToTitle();
    const Guid game = StartGame();
    // With the device's copy gone, only the stalled request could reveal that a save exists.
    Preferences::DeleteKey("_SAVE" + web().UserID());
    LaunchOnline();
    SetFault("tracking.listSaves", Fault::Stall);
    Tap("Continue");
    Await(Localize("Publisher/Splash/Motto"));
    // The splash is closed by hand to reach the title while the list is still on its way.
    Panel("Splash").Close();
    AwaitTitle();
    // Starting now could overwrite a save that nobody has been told about, so the button waits for
    // the answer.
    EXPECT_FALSE(player->FindWidget("NewGame")->enabled);
    Inspect("title-retrieving");

    server->TakeCalls();
    // Continue is asked for while the list is pending; the loader stands at 0% until the stall is
    // lifted.
    World::Get().FindComponent<Frontend>()->StartContinueGame();
    Await("0%");
    Inspect("loader");
    int loads = 0;
    saves().OnLoadEnd.Add(this, [&] { ++loads; });
    SetFault("tracking.listSaves", Fault::None);
    Await(CONTINUE_NOTICE);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(saves().CachedSave->Id, game);
}

TEST_F(FlowTest, AFailedContinueIsRetriedUntilItWorks) {
    const Guid game = FailToContinue();
    Inspect("lost-load");
    Tap("Retry");
    Await(RETRY_FAILED);
    Inspect("lost-load-failed");

    // The star covers all methods. A stalled attempt neither succeeds nor fails, which holds the
    // dialog in its reconnecting state long enough to look at the buttons.
    SetFault("*", Fault::Stall);
    Tap("Retry");
    Await("Reconnecting…");
    for (const char* button : {"Retry", "GiveUp", "DeviceCopy"})
        EXPECT_FALSE(player->FindWidget(button)->enabled) << button;
    Inspect("lost-load-attempting");

    SetFault("*", Fault::None);
    // FailToContinue set its fault under this method's own name, so it is lifted separately from
    // the star.
    SetFault("tracking.listSaves", Fault::None);
    Tap("Retry");
    Await(CONTINUE_NOTICE);
    EXPECT_FALSE(Panel("DisconnectedLoad").IsOpen());
    EXPECT_EQ(saves().CachedSave->Id, game);
}

TEST_F(FlowTest, AFailureRightAfterASuccessfulRetryOpensTheDialogAgain) {
    FailToContinue();
    SetFault("tracking.listSaves", Fault::None);
    auto& dialog = Panel<DisconnectedLoadUI>("DisconnectedLoad");
    // Brings the failure back at the moment a load ends, so the retry succeeds and the very next
    // request is refused.
    saves().OnLoadEnd.Add(this, [&] { SetFault("tracking.listSaves", Fault::Refuse); });
    Hear(dialog.OnReconnected, "reconnected");
    Hear(dialog.OnOpen, "open");
    Hear(World::Get().FindComponent<Frontend>()->OnContinueGame, "continue");
    Tap("Retry");
    Tap("DeviceCopy");
    Await(CONTINUE_NOTICE);
    // The game continues once, and only after the dialog has opened a second time and the device's
    // copy was chosen.
    EXPECT_THAT(heard, ElementsAre("reconnected", "open", "continue"));
}

TEST_F(FlowTest, AFailedContinueOffersTheDevicesCopyWithItsTime) {
    const Guid game = FailToContinue();
    auto& dialog = Panel("DisconnectedLoad");
    // The dialog is reopened because the button is expected to reflect the save as it is on
    // opening. A missing button yields an empty text.
    const auto reopenedText = [&] {
        dialog.Close();
        player->Step(1);
        dialog.Open();
        player->Step(1);
        return player->FindWidget("DeviceCopy").value_or(ScreenReport::Widget()).text;
    };
    // Takes the save away for a moment to see the dialog without a device copy, and keeps it for
    // putting back.
    const SaveStatePtr copy = std::exchange(saves().CachedSave, nullptr);
    EXPECT_EQ(reopenedText(), "");
    saves().CachedSave = copy;
    // The clock is set before the save is stamped. This moment lies 47,229 seconds into its UTC
    // day: 13 hours, 7 minutes and 9 seconds, shown as 1:07:09 PM.
    player->platform().SetUtcNow(DateTime::FromUnixSeconds(1'741'180'029));
    copy->MarkTimestamp();
    EXPECT_THAT(reopenedText(), testing::HasSubstr("3/5/2025 1:07:09 PM"));

    Tap("DeviceCopy");
    Await(CONTINUE_NOTICE);
    EXPECT_EQ(saves().CachedSave->Id, game);
}

TEST_F(FlowTest, LoggingOutOfAFailedContinueReturnsToTheAnonymousPlayersTitle) {
    // The anonymous save is made first, so that there is something to return to after the logout.
    LaunchOffline();
    const Guid anonymousGame = StartGame();
    FailToContinue();
    Tap("GiveUp");
    Tap("Continue");
    Await(CONTINUE_NOTICE);
    EXPECT_EQ(web().UserID(), "anon");
    EXPECT_EQ(saves().CachedSave->Id, anonymousGame);
}

TEST_F(FlowTest, RetryingAFailedNewGameCreatesItOnce) {
    FailToStart();
    Inspect("lost-new");
    Tap("Retry");
    Await(RETRY_FAILED);
    SetFault("tracking.startGame", Fault::None);
    // Forgets the failed attempts, so the count below covers the successful retry alone.
    server->TakeCalls();
    Tap("Retry");
    Await(NEW_GAME_NOTICE);
    EXPECT_EQ(CallsOf("tracking.startGame"), 1);
    EXPECT_TRUE(Preferences::HasKey("_SAVE" + web().UserID()));
    EXPECT_TRUE(HeartBeats());
}

TEST_F(FlowTest, LoggingOutOfAFailedNewGameCreatesItForTheAnonymousPlayer) {
    FailToStart();
    // Giving up logs the user out but does not drop the request: the new game is made under the
    // anonymous id.
    Tap("GiveUp");
    Await(NEW_GAME_NOTICE);
    EXPECT_TRUE(Preferences::HasKey("_SAVEanon"));
}

TEST_F(FlowTest, TheDialogsThatAGameOpensReconnectOrGiveUp) {
    LogInToTitle();
    StartGame();
    auto& voiceOver = Panel<DisconnectedVoiceOverUI>("DisconnectedVoiceOver");
    auto& upload = Panel<DisconnectedUploadUI>("DisconnectedUpload");
    Hear(voiceOver.OnContinueWithoutVO, "without voices");
    // Records the user at the moment of the event, which shows that the logout has already
    // happened when listeners hear of it.
    upload.OnLogout.Add(this, [this] { heard.push_back("now " + web().UserID()); });

    // The list type is spelled out because the two pointers have different classes. The upload
    // dialog comes last, as giving up there ends the login.
    for (DisconnectedUI* dialog : std::initializer_list<DisconnectedUI*>{&voiceOver, &upload}) {
        Hear(dialog->OnReconnected, "reconnected");
        Hear(dialog->OnClose, "closed");
        // An answer that cannot be read has to count as a failed connection, just like none at
        // all.
        SetFault("tracking.heartbeat", Fault::Garbage);
        dialog->Open();
        Tap("Retry");
        Await(RETRY_FAILED);
        SetFault("tracking.heartbeat", Fault::None);
        Tap("Retry");
        ASSERT_TRUE(player->StepUntil([&] { return !dialog->IsOpen(); }));

        dialog->Open();
        Await("Connection lost");
        Inspect(dialog->Id());
        Tap("GiveUp");
        player->Step(1);
    }
    // Four entries for each dialog: the retry reconnects and closes it, then giving up raises the
    // dialog's own event before it closes again.
    EXPECT_THAT(heard, ElementsAre("reconnected", "closed", "without voices", "closed",  //
                                   "reconnected", "closed", "now anon", "closed"));
}

TEST_F(FlowTest, TheWebLoginOpensOnlyWithAConnectionAndOnlySkipClosesIt) {
    LaunchOffline();
    Panel("LoginWeb").Open();
    // Without a service the request to open is simply ignored.
    EXPECT_FALSE(Panel("LoginWeb").IsOpen());

    LogInToTitle();
    Panel("LoginWeb").Open();
    Tap("LogIn");
    Tap("Register");
    Inspect("login-web");
    Tap("NoThanks");
    // The panel was still there after LogIn and Register had both been tapped; skipping is what
    // closes it.
    EXPECT_TRUE(player->StepUntil([] { return !Panel("LoginWeb").IsOpen(); }));
}

}  // namespace

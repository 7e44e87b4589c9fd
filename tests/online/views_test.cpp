/*
 * These tests play the login view, the disconnection view and the welcome-back prompt through
 * their widgets, then compare what the player sees with what the server and the device's storage
 * received. The two fixtures load a view into a running game and record its events or callbacks as
 * words in a vector, so one comparison checks order, number and absence together. The welcome-back
 * tests launch separate drivers on one data folder, because the prompt depends on what an earlier
 * launch stored. Server calls accumulate until they are taken, so a test discards the earlier ones
 * before the step it measures.
 */
#include "engine/platform/headless/temporary_folder.h"
#include "engine/ui/input_field.h"
#include "online/game_stack/disconnection_view.h"
#include "online/game_stack/login_view.h"
#include "online/game_stack_test.h"
#include "playtest/driver.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoginViewTest : public GameStackTest {
protected:
    // The listeners are added before the view is shown, so nothing it raises from then on is
    // missed. The half second lets the view open before a test taps it.
    void SetUp() override {
        Load<LoginView>(Game::CANVAS_LOADING);
        view = ViewManager::instance->GetView<LoginView>();
        view->onLogin.Add(this, [this] { events.push_back("login"); });
        view->onDismiss.Add(this, [this] { events.push_back("dismiss"); });
        view->onHide.Add(this, [this] { events.push_back("hide"); });
        view->Show();
        stage->Step(0.5f);
    }

    // Works from the opening offer as well as from the form, since it taps LogIn only when no User
    // field is in sight. The name is cleared first because a refused attempt leaves it there, and
    // typing "uma" after "ana" could give "anauma". The password is not cleared, so the helper
    // relies on the view having emptied that field.
    void Submit(const std::string& name, const std::string& password) {
        if (!stage->FindWidget("User")) stage->TapWidget("LogIn");
        Field("User").SetText("");
        stage->TapWidget("User");
        stage->Type(name);
        stage->TapWidget("Password");
        stage->Type(password);
        // The lookup goes by visible text here, so finding the password would mean that it is
        // drawn as typed.
        EXPECT_FALSE(stage->FindWidget(password)) << "the password is masked";
        stage->TapWidget("Continue");
    }

    // Gives the message up to five seconds to appear and returns false if it does not, which
    // leaves the caller to assert.
    bool Shows(const char* key) {
        return stage->StepUntil([&] { return stage->FindWidget(Localize(key)).has_value(); }, 5);
    }
    // A name that matches no node makes at(0) throw, which ends the test instead of returning a
    // bad reference.
    InputField& Field(const char* name) { return *view->node().FindAll(name).at(0)->GetComponent<InputField>(); }

    Handle<LoginView> view;
    std::vector<std::string> events;
};

TEST_F(LoginViewTest, StaysOpenUntilAVerifiedAccountLogsIn) {
    Inspect("login-offer");
    stage->TapWidget("LogIn");
    Inspect("login-form");

    Submit("ana", "a wrong guess");
    ASSERT_TRUE(Shows("Core/Login/Form/Refused"));
    EXPECT_EQ(Field("User").text(), "ana");
    EXPECT_EQ(Field("Password").text(), "");
    Inspect("login-refused");

    // Uma's password is right, yet her account is unverified. The connection must survive while no
    // login, no stored data and no event come of it.
    Submit("uma", "uma's secret");
    ASSERT_TRUE(Shows("Core/Login/Form/Unverified"));
    EXPECT_TRUE(connector().isConnected());
    EXPECT_FALSE(connector().isLoggedIn());
    EXPECT_THAT(storage(), IsEmpty());
    EXPECT_THAT(events, IsEmpty());
    Inspect("login-unverified");

    // Earlier attempts left calls on the record, and they would spoil the exact list below. The
    // refused statistics call shows that a login still counts, closes the view and stores the
    // player when that follow-up fails.
    server.TakeCalls();
    server.SetFault("tracking.registerStats", Fault::Refuse);
    Submit("ana", "ana's secret");
    ASSERT_TRUE(stage->StepUntil([&] { return !view->isShown(); }));
    EXPECT_THAT(events, ElementsAre("login", "hide"));
    EXPECT_THAT(server.TakeCalls(), ElementsAre("user.login", "tracking.registerStats"));
    EXPECT_EQ(storage()["player"], "ana");

    // A view that has closed once must open again, and Cancel must lead from the form back to the
    // offer, where NoThanks is found.
    view->Show();
    stage->TapWidget("LogIn");
    stage->TapWidget("Cancel");
    EXPECT_TRUE(stage->FindWidget("NoThanks"));
}

TEST_F(LoginViewTest, DecliningTwiceClosesItOnce) {
    // The position is kept so that the second tap lands on the same spot while the view is
    // closing, whatever state the button is in by then.
    const Vec2 button = stage->FindWidget("NoThanks")->rect.center();
    stage->Tap(button);
    EXPECT_TRUE(view->isShown()) << "it hides only after its closing animation";
    stage->Tap(button);
    // One second outlasts the closing animation. A second "dismiss" or "hide" in the list would
    // mean that the late tap was taken as well.
    stage->Step(1);
    EXPECT_THAT(events, ElementsAre("dismiss", "hide"));
}

class DisconnectionViewTest : public GameStackTest {
protected:
    // The view is tested with a logged-in player and a new game, so there is a session to lose and
    // a heartbeat to resume. Taking the calls at the end keeps this preparation out of the tests'
    // lists.
    void SetUp() override {
        LogIn();
        ASSERT_TRUE(Run(saves(), &SaveManager::NewGame));
        Load<DisconnectionView>(Game::CANVAS_LOADING);
        view = ViewManager::instance->GetView<DisconnectionView>();
        server.TakeCalls();
    }

    // The labels, the message and the last two flags all follow from inGame: true gives Continue
    // with the upload message and false flags, false gives Logout with the generic message and
    // true flags. The callbacks merely record a word, so a logout or reconnection seen by a test
    // is not their doing.
    void Show(bool inGame) {
        view->Show(
            inGame, [this] { outcomes.push_back("retry"); }, [this] { outcomes.push_back("give up"); },
            inGame ? "Core/Disconnected/Button/Continue" : "Core/Login/Button/Logout", "Core/Disconnected/Button/Retry",
            inGame ? "Core/Disconnected/Upload/Message" : "Core/Disconnected/Generic/Message", !inGame, !inGame);
        stage->Step(0.5f);
    }

    Handle<DisconnectionView> view;
    std::vector<std::string> outcomes;
};

TEST_F(DisconnectionViewTest, OutOfAGameEachButtonDoesWhatItsLabelSays) {
    Show(false);
    Inspect("disconnected-title");
    stage->TapWidget("Try again");
    EXPECT_FALSE(view->isShown());
    EXPECT_TRUE(connector().isLoggedIn());

    // The first tap closed the view, so it is shown again for the other button. Logging out must
    // remove the stored session without sending the server a call.
    Show(false);
    stage->TapWidget("Log out");
    EXPECT_THAT(outcomes, ElementsAre("retry", "give up"));
    EXPECT_FALSE(connector().isLoggedIn());
    EXPECT_FALSE(Preferences::HasKey("session"));
    EXPECT_THAT(server.TakeCalls(), IsEmpty());
}

TEST_F(DisconnectionViewTest, InAGameItStaysUntilAProbeGetsThrough) {
    // The star makes the server refuse whatever is called, so the probe behind Retry cannot
    // succeed until the fault is lifted.
    server.SetFault("*", Fault::Refuse);
    Show(true);
    Inspect("disconnected-game");
    stage->TapWidget("Retry");
    Inspect("disconnected-attempting");
    stage->Step(2);
    EXPECT_TRUE(stage->FindWidget("Reconnecting…")) << "an attempt lasts three seconds, however soon it is answered";
    EXPECT_FALSE(stage->FindWidget("GiveUp")->enabled);
    ASSERT_TRUE(stage->StepUntil([&] { return stage->FindWidget("Still no connection").has_value(); }, 5));
    Inspect("disconnected-failed");

    server.SetFault("*", Fault::None);
    stage->TapWidget("Retry");
    ASSERT_TRUE(stage->StepUntil([&] { return !view->isShown(); }));
    EXPECT_TRUE(connector().isConnected());
    // The calls of the reconnection are dropped first. Exactly one heartbeat in the next 31
    // seconds shows that the beat runs again and has not been doubled.
    server.TakeCalls();
    stage->Step(31);
    EXPECT_THAT(server.TakeCalls(), ElementsAre("tracking.heartbeat"));

    Show(true);
    stage->TapWidget("Continue");
    // Retry was tapped twice but is reported once, for the attempt that got through. Continue
    // reports "give up" too, yet the stored session stays, unlike after Log out.
    EXPECT_THAT(outcomes, ElementsAre("retry", "give up"));
    EXPECT_TRUE(Preferences::HasKey("session"));
}

/// Logs in as a player would, so that the next launch on this device is welcomed back.
void LogInOnDevice(const Driver::Options& options, const std::string& name) {
    // The driver ends with this function, so what the next launch knows must come from the data
    // folder in the options. A failed ASSERT returns from here alone, which is why callers wrap
    // the call in ASSERT_NO_FATAL_FAILURE.
    Driver player(options);
    player.TapWidget("Ambrel");
    player.TapWidget("LogIn");
    player.TapWidget("User");
    player.Type(name);
    player.TapWidget("Password");
    player.Type("secret");
    player.TapWidget("Continue");
    ASSERT_TRUE(player.StepUntil([&] { return !player.FindWidget("Password"); }));
}

// The text is appended whole, so 60 times "ñ" is 60 characters but 120 bytes in UTF-8. A count of
// zero gives an empty string.
std::string Repeated(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

TEST(WelcomeBackTest, ShowsTheStoredNameAsItIsWritten) {
    // The name looks like a markup tag, a format placeholder and a bracketed token at once. It
    // must reach the prompt unchanged, so none of the three may be interpreted on the way.
    const std::string name = "<b>{0}</b> [gender]";
    StandInServer server({.apiKey = "key", .accounts = {{name, "secret"}}});
    const TemporaryFolder device;
    const Driver::Options options{.dataFolder = device.path(), .deployment = {server.url(), "key"}};
    ASSERT_NO_FATAL_FAILURE(LogInOnDevice(options, name));
    Driver player(options);
    player.TapWidget("Ambrel");
    ASSERT_TRUE(player.StepUntil([&] { return player.FindWidget("Welcome back!").has_value(); }));
    EXPECT_EQ(player.FindWidget("GenericMessageView/Panel/Message")->text,
              "You are logged in as " + name + ".\nIf that isn't you, log out.");
    EXPECT_THAT(player.errors(), IsEmpty());
}

TEST(WelcomeBackTest, MendsADamagedStoredNameAndKeepsTheWholePromptInSight) {
    StandInServer server({.apiKey = "key", .accounts = {{"ana", "secret"}}});
    const TemporaryFolder device;
    Driver::Options options{.dataFolder = device.path(), .deployment = {server.url(), "key"}};
    ASSERT_NO_FATAL_FAILURE(LogInOnDevice(options, "ana"));

    // Each case pairs a stored name with the one to be shown. The limit is 60 characters, not
    // bytes: 60 "ñ" stay whole, while 3000 "W" are cut to 60 and an ellipsis. Control characters
    // and line breaks are dropped, so the fourth case shrinks to "ana".
    const struct {
        const char* damage;
        std::string stored, shown;
    } cases[] = {
        {"none", "ana", "ana"},
        {"the longest a name may be", Repeated("ñ", 60), Repeated("ñ", 60)},
        {"far too long", Repeated("W", 3000), Repeated("W", 60) + "…"},
        {"control characters", "a\nn\ta\x01\x7f\u0085" + Repeated("\n", 40), "ana"},
    };
    // Holds the height of the first button measured, in the undamaged case. A long name that
    // pushed a later button partly out of sight would make its visible rectangle lower than this.
    std::optional<Rect> wholeButton;
    for (const auto& [damage, stored, shown] : cases) {
        SCOPED_TRACE(damage);
        // Replaces the name that the login stored, and each round overwrites the one before. The
        // hook holds its own copy of the string.
        options.prepare = [name = stored](HeadlessPlatform& platform) { platform.storage().Write("player", name); };
        Driver player(options);
        player.TapWidget("Ambrel");
        ASSERT_TRUE(player.StepUntil([&] { return player.FindWidget("Welcome back!").has_value(); }));
        // The prompt gets a second to settle before its text and rectangles are read.
        player.Step(1);
        EXPECT_EQ(player.FindWidget("GenericMessageView/Panel/Message")->text,
                  "You are logged in as " + shown + ".\nIf that isn't you, log out.");
        for (const char* button : {"Buttons/Yes", "Buttons/No"}) {
            const std::optional<ScreenReport::Widget> inSight = player.FindWidget(button);
            ASSERT_TRUE(inSight) << button;
            if (!wholeButton) wholeButton = inSight->rect;
            EXPECT_NEAR(inSight->rect.height, wholeButton->height, 0.5f) << button;
        }
        player.TapWidget("Continue");
        EXPECT_TRUE(player.StepUntil([&] { return !player.FindWidget("Welcome back!"); }));
        EXPECT_THAT(player.errors(), IsEmpty());
    }
}

}  // namespace

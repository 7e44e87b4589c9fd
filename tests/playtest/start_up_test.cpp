// The ways into the start-up's connect that this game's own start-up does not take.
#include "engine/platform/page_calls.h"
#include "game/states/state_preload.h"
#include "online/game_stack/login_view.h"
#include "online/game_stack/plexa_connector.h"
#include "online/game_stack/varnel_connector.h"
#include "playtest/played_game_test.h"
#include "service/stand_in_server.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct StartUp : PlayedGameTest {
    /// Launches online and waits until the start-up offers the login.
    void ReachLogin() {
        Launch({.deployment = {server.url(), "key"}});
        driver->TapWidget("Ambrel");
        Await([] { return ViewManager::IsShown<LoginView>(); });
        server.TakeCalls();
    }

    /// Asks the partner's page to start; its answers are the test's to give.
    void StartBridge() {
        connector().Logout();
        driver->platform().pageCalls.clear();
        bridge().Init("AMB", Bind(&preload(), &Game::StatePreload::Plexa_Init_Success),
                      Bind(&preload(), &Game::StatePreload::Plexa_Init_Failure));
    }

    /// What the service was asked until it was asked to connect and had answered.
    std::vector<std::string> CallsUntilConnected() {
        std::vector<std::string> calls;
        const auto take = [&] {
            const std::vector<std::string> taken = server.TakeCalls();
            calls.insert(calls.end(), taken.begin(), taken.end());
        };
        Await([&] {
            take();
            return std::count(calls.begin(), calls.end(), "system.connect") && connector().isConnected();
        });
        return calls;
    }

    std::vector<std::string> PageFunctionsCalled() {
        std::vector<std::string> functions;
        for (const auto& call : driver->platform().pageCalls) functions.push_back(call.function);
        return functions;
    }

    static Game::StatePreload& preload() { return Game::Flow::Find()->states().preload; }
    static VarnelConnector& connector() { return *VarnelConnector::instance; }
    static PlexaConnector& bridge() { return *PlexaConnector::instance; }

    StandInServer server{{.apiKey = "key"}};
};

TEST_F(StartUp, EveryOtherWayInConnectsAndOffersTheLoginAgain) {
    ReachLogin();

    // A logout on the service ends the session there, and a new one is asked for.
    const Action afterLogout = Bind(&preload(), &Game::StatePreload::Logout_Success_Failure);
    connector().LogoutOnVarnel(afterLogout, afterLogout);
    EXPECT_THAT(CallsUntilConnected(), ElementsAre("user.logout", "system.connect"));

    // A page that never answers.
    StartBridge();
    EXPECT_THAT(CallsUntilConnected(), ElementsAre("system.connect"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[PlexaConnector] Initialization timed out!"));

    // A page that hosts the game but has no login of its own.
    StartBridge();
    PageCalls::Receive("PlexaConnector", "Init_Success", "false");
    EXPECT_THAT(CallsUntilConnected(), ElementsAre("system.connect"));
    EXPECT_THAT(PageFunctionsCalled(), ElementsAre("plexa.init"));

    // A page with a login of its own: the partner's login comes first.
    StartBridge();
    PageCalls::Receive("PlexaConnector", "Init_Success", "true");
    driver->Step(1);
    EXPECT_THAT(PageFunctionsCalled(), ElementsAre("plexa.init", "plexa.login"));
    EXPECT_THAT(server.TakeCalls(), IsEmpty());
    EXPECT_FALSE(connector().isConnected());
    PageCalls::Receive("PlexaConnector", "Login_Success", "7");
    EXPECT_THAT(CallsUntilConnected(), ElementsAre("system.connect"));
    EXPECT_TRUE(bridge().isLoggedIn());

    // A bridge that is busy refuses the login, and answers nothing.
    ASSERT_TRUE(bridge().GetSaves({}, {}));
    connector().Logout();
    preload().Plexa_Init_Success();
    EXPECT_THAT(CallsUntilConnected(), ElementsAre("system.connect"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[PlexaConnector] Multiple simutaneous requests not supported!!"));

    EXPECT_EQ(CurrentStateName(), "StatePreload");
    EXPECT_TRUE(ViewManager::IsShown<LoginView>());
    driver->TapWidget("NoThanks");
    AwaitState("StateTitle");
    EXPECT_TRUE(connector().isConnected());
}

}  // namespace

#include "game_views/help/tutorial_view.h"
#include "game_views/request/request_view.h"
#include "map/actors/player.h"
#include "playtest/played_game_test.h"

using testing::Each;

namespace {

using RequestState = Session::StateRequest::State;

/// A new game whose tutorials are behind it, with a deck of the test's choosing.
struct Year : PlayedGameTest {
    struct Change {
        int funds = 0;
        int approval = 0;
        int population = 0;

        bool operator==(const Change&) const = default;
        friend void PrintTo(const Change& change, std::ostream* out) {
            *out << change.funds << "$ " << change.approval << "% " << change.population;
        }
    };

    void Begin(const std::vector<std::string>& deck) {
        Launch();
        PlayUntil(*usher, [] { return CurrentStateName() == "StateMap"; });
        session().requestList.insert(session().requestList.begin(), deck.begin(), deck.end());
        for (const auto& [type, name] : EnumMembers<TutorialType>()) session().GetTutorial(type).completed = true;
        ReachMap();
    }

    /// What the meters do during the step, which has to be one that the clock stands still for.
    static Change During(const Action& step) {
        const Session before = session();
        step();
        return {session().funds - before.funds, session().approval - before.approval,
                session().population - before.population};
    }

    Resident& TalkTo(const std::string& id) {
        Resident* found = nullptr;
        Await(
            [&] {
                for (Resident* resident : game().map().node().GetComponentsInChildren<Resident>()) {
                    if (resident->requestId() == id && !resident->path) found = resident;
                }
                return found && usher->TapOnMap(found->node());
            },
            60);
        AwaitState("StateResident");
        return *found;
    }

    Change Answer(const std::string& button) {
        const Change change = During([&] { driver->TapWidget(button); });
        AwaitState("StateMap");
        driver->Step(0.5f);
        return change;
    }

    Change AssignAt(ServiceType service) {
        Await([&] { return usher->TapOnMap(game().map().GetServiceBuilding(service)->node()); });
        AwaitState("StateBuilding");
        return During([&] {
            driver->TapWidget("Assign");
            driver->Step(1);
            driver->TapWidget("Leave");
            Await([] { return CurrentStateName() != "StateBuilding"; });
        });
    }

    const ContentCrisis& StartCrisis(CrisisType type) {
        game().SetCrisis(type);
        AwaitState("StateCrisis");
        ReachMap();
        driver->Step(0.5f);
        return *game().content.GetCrisis(type);
    }

    static const Settings& tuning() { return game().settings(); }
    static const ContentRequest& Content(const std::string& id) { return *game().content.GetRequest(id); }
};

TEST_F(Year, ARequestGoesToTheWrongDepartmentThenWaitsForMoneyThenIsFulfilled) {
    Begin({"oldbridge"});
    const ContentRequest& request = Content("oldbridge");
    const int cost = TalkTo("oldbridge").requestCost();
    EXPECT_EQ(Answer("Wait"), Change());
    TalkTo("oldbridge");
    EXPECT_EQ(Answer("Accept"), Change());

    EXPECT_EQ(AssignAt(ServiceType::healthAMB), (Change{.approval = -tuning().wrongDepartmentApprovalPenalty}));
    EXPECT_EQ(session().mismatchedRequests, 1);
    session().funds = 0;
    session().salesTax = 0.03f;
    EXPECT_EQ(AssignAt(request.service), Change());

    session().funds = cost;
    EXPECT_EQ(AssignAt(request.service), (Change{-cost, request.impact, request.popEffect}));
    EXPECT_EQ(session().GetRequest("oldbridge").state, RequestState::Complete);
    EXPECT_EQ(session().GetYear(0).onetimeExpenses, cost);
    EXPECT_FALSE(game().stateMap().GetResident());
}

TEST_F(Year, RejectingPaysOnlyForAnUnpopularRequestAndFulfillingOneCostsDouble) {
    Begin({"pinkbridge", "pothole", "squirrel"});
    TalkTo("pinkbridge");
    EXPECT_EQ(Answer("Reject"), (Change{.approval = -Content("pinkbridge").impact}));
    TalkTo("pothole");
    EXPECT_EQ(Answer("Reject"), (Change{.approval = -tuning().residentRejectedApprovalPenalty}));
    EXPECT_EQ(session().GetRequest("pothole").state, RequestState::Rejected);
    TalkTo("squirrel");
    Answer("Accept");
    EXPECT_EQ(AssignAt(Content("squirrel").service).approval, 2 * Content("squirrel").impact);
}

TEST_F(Year, ACrisisIsResolvedMismatchedOrIgnored) {
    Begin({});
    const ContentCrisis& fire = StartCrisis(CrisisType::Wildfire);
    EXPECT_EQ(AssignAt(fire.service), (Change{-fire.cost, 5, 0}));
    ReachMap();
    const ContentCrisis& quake = StartCrisis(CrisisType::Earthquake);
    EXPECT_EQ(AssignAt(ServiceType::clerkAMB), (Change{-quake.cost, -5, quake.popLoss}));
    EXPECT_EQ(session().GetYear(0).onetimeExpenses, fire.cost + quake.cost);
    ReachMap();

    const int started = session().month;
    const ContentCrisis& frost = StartCrisis(CrisisType::FreezingTemp);
    Await([] { return CurrentStateName() == "StateNewspaper"; }, 60);
    EXPECT_EQ(session().month, started + tuning().crisisDuration);
    EXPECT_EQ(During([&] { PlayUntil(*usher, [] { return CurrentStateName() == "StateMap"; }); }),
              (Change{0, -5, frost.popLoss}));
    driver->Step(3);
    for (const Resident* resident : game().map().node().GetComponentsInChildren<Resident>()) {
        EXPECT_TRUE(resident->requestId()) << "the crowd has gone";
    }
}

TEST_F(Year, AFollowerLeftWaitingWhoGivesUpTakesTheTabAlong) {
    Begin({"pothole"});
    Resident& follower = TalkTo("pothole");
    Answer("Accept");
    game().map().ClickResident(follower);
    game().map().SendPlayerToPosition({3, 1});
    Await([] { return session().GetRequest("pothole").state == RequestState::Ignored; }, 90);
    EXPECT_FALSE(game().stateMap().GetResident());
    EXPECT_FALSE(Game::GetActiveRequestView().isShown());
}

TEST_F(Year, PaysTwelveMonthsAndEndsWithNoRequestsOrCrisesLeft) {
    Begin({});
    session().requestList.clear();
    for (const auto& [type, name] : EnumMembers<CrisisType>()) {
        session().GetCrisis(type).state = Session::StateCrisis::State::Active;
    }
    session().salesTax = 0.02f;
    session().approval = 60;
    const int income = game().GetMonthlyRevenue();
    const Change year = During([&] { Await([] { return CurrentStateName() == "StateYearEnd"; }, 250); });
    EXPECT_EQ(year, (Change{12 * income, 12 * tuning().monthlyTaxApproval, 0}));
    EXPECT_THAT(TakeErrors(), Each("[Game] Out of requests!"));

    const int carried = session().funds + game().GetYearlyRevenue();
    PlayUntil(*usher, [] { return session().year == 1; });
    EXPECT_EQ(session().GetYear(1).fundsEarned, carried);
    EXPECT_EQ(session().funds, carried);
}

TEST_F(Year, TheClockRunsAgainWhicheverPanelClosesLast) {
    Begin({"pothole"});
    TalkTo("pothole");
    Answer("Accept");
    const std::vector<std::string> orders[] = {{"Guide", "Settings", "Done"},
                                               {"Guide", "Help", "Close"},
                                               {"Taxes", "Settings", "Done"},
                                               {"Help", "Settings", "Done"}};
    for (const auto& taps : orders) {
        for (const std::string& button : taps) {
            driver->TapWidget(button);
            driver->Step(1);
            if (&button != &taps.back()) EXPECT_FALSE(isClockRunning()) << taps[0] << " then " << button;
        }
        ReachMap();
        driver->Step(2);
        EXPECT_TRUE(game().map().node().activeSelf());
        EXPECT_FALSE(game().map().player().isPaused);
    }
}

TEST_F(Year, ATutorialThatIsDueAfterLeavingNeverShows) {
    Begin({"pothole"});
    session().GetTutorial(TutorialType::Department).completed = false;
    TalkTo("pothole");
    Answer("Accept");
    bool shown = false;
    ViewManager::View<TutorialView>().onShow.Add(this, [&] { shown = true; });
    game().ExitToTitle();
    driver->Step(5);
    EXPECT_FALSE(shown);
}

}  // namespace

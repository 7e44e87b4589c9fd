#include "framework/localization/language_manager.h"
#include "game_views/help/glossary_view.h"
#include "game_views/help/help_view.h"
#include "game_views/help/tutorial_view.h"
#include "game_views/request/request_view.h"
#include "map/actors/player.h"
#include "map/areas/expansion.h"
#include "map/buildings/structure.h"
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

    void Begin(const std::vector<std::string>& deck, const std::string& edition = "AMB") {
        Launch({}, {.edition = edition});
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

    void TapBuilding(ServiceType service) {
        for (const ScreenReport::Target& target : driver->Look().targets) {
            if (target.tag == "Building" && target.name == EnumName(service)) return driver->Tap(target.position);
        }
        throw std::runtime_error("The department is out of sight");
    }

    /// Taps the widget on screen whose path starts with this node's.
    void TapUnder(const Node& owner, std::string_view name) {
        for (const ScreenReport::Widget& widget : driver->Look().widgets) {
            if (widget.enabled && widget.path.starts_with(owner.path() + "/") && widget.path.ends_with(name))
                return driver->Tap(widget.rect.center());
        }
        throw std::runtime_error("Nothing to tap under " + owner.path());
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

struct YearInEitherEdition : Year, testing::WithParamInterface<const char*> {};

TEST_P(YearInEitherEdition, TheGuideTheTaxesTheLandAndTheBooksAreAllWorkedByTaps) {
    Begin({"pothole"}, GetParam());
    const ContentRequest& request = Content("pothole");
    const int cost = TalkTo("pothole").requestCost();
    Answer("Accept");

    driver->TapWidget("Guide");
    driver->Step(1);
    TapBuilding(request.service);
    driver->Step(1);
    driver->TapWidget("Hint");
    driver->Step(1);
    EXPECT_FALSE(driver->FindWidget("Hint")->enabled);
    EXPECT_FALSE(isClockRunning());
    driver->TapWidget("Guide");
    driver->Step(1);
    EXPECT_TRUE(isClockRunning());

    ServiceType wrong = ServiceType::NONE;
    for (const ScreenReport::Target& target : driver->Look().targets) {
        for (const auto& [type, name] : EnumMembers<ServiceType>()) {
            if (target.tag == "Building" && target.name == name && type != request.service) wrong = type;
        }
    }
    EXPECT_EQ(AssignAt(wrong), (Change{.approval = -tuning().wrongDepartmentApprovalPenalty}));
    EXPECT_EQ(AssignAt(request.service), (Change{-cost, request.impact, request.popEffect}));
    ReachMap();

    const float salesTax = session().salesTax;
    const int taxApproval = game().CaculateImmediateTaxApproval(salesTax + 0.01f, session().propertyTax);
    const Change taxes = During([&] {
        driver->TapWidget("Taxes");
        driver->Step(1);
        if (driver->FindWidget("Continue")) driver->TapWidget("Continue");
        driver->TapWidget("SalesTax/Increase");
        driver->TapWidget("Confirm");
        driver->Step(1);
    });
    EXPECT_NEAR(session().salesTax, salesTax + 0.01f, 1e-4f);
    EXPECT_EQ(taxes, (Change{.approval = taxApproval}));
    ReachMap();

    session().funds = 1'000'000;
    const Expansion* area = game().map().expansions().front();
    for (const Expansion* other : game().map().expansions()) {
        if (other->cost() < area->cost()) area = other;
    }
    EXPECT_EQ(During([&] {
                  TapUnder(area->node(), "/Sign");
                  driver->TapWidget("Buy");
                  driver->Step(1);
              }),
              (Change{-area->cost(), 0, area->population}));
    ReachMap();
    Await([&] { return usher->TapOnMap(area->node().GetComponentInChildren<Structure>()->node()); });
    AwaitState("StateConstruction");
    const Change built = During([&] {
        driver->TapWidget("Accept");
        driver->Step(1);
    });
    const ContentConstruction* structure =
        game().content.GetConstruction(session().GetExpansion(area->id).constructionId);
    ASSERT_TRUE(structure);
    EXPECT_EQ(built, (Change{-structure->cost, structure->approval, structure->population}));
    ReachMap();

    // The books and the settings, and the other language, with each of the year's views open.
    const std::pair<const char*, Action> views[] = {
        {"Request",
         [&] {
             Await(
                 [&] {
                     for (Resident* resident : game().map().node().GetComponentsInChildren<Resident>()) {
                         if (resident->requestId() && !resident->path && usher->TapOnMap(resident->node())) return true;
                     }
                     return false;
                 },
                 60);
             AwaitState("StateResident");
         }},
        {"Taxes", [&] { driver->TapWidget("Taxes"); }},
        {"Help", [&] { driver->TapWidget("Help"); }},
        {"Glossary",
         [&] {
             driver->TapWidget("Help");
             driver->Step(1);
             for (const ScreenReport::Widget& widget : driver->Look().widgets) {
                 if (widget.kind == "link") return driver->Tap(widget.rect.center());
             }
         }},
    };
    for (const auto& [view, open] : views) {
        SCOPED_TRACE(view);
        driver->Step(2);
        open();
        driver->Step(1);
        if (std::string_view(view) == "Glossary") EXPECT_TRUE(ViewManager::IsShown<GlossaryView>());
        const std::string before = LanguageManager::Instance->Current().languageCode().ToString();
        driver->TapWidget("Settings");
        driver->TapWidget("Language");
        driver->Step(1);
        EXPECT_NE(LanguageManager::Instance->Current().languageCode().ToString(), before);
        EXPECT_TRUE(driver->FindWidget(Localize("Core/Settings/Done")));
        driver->TapWidget("Done");
        ReachMap();
    }
}
INSTANTIATE_TEST_SUITE_P(Editions, YearInEitherEdition, testing::Values("AMB", "QS"));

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

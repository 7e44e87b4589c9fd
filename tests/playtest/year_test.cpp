/*
 * Plays a game by tapping its own widgets and buildings, and compares how funds, approval and
 * population move with the amounts in the game's content and settings. Begin launches a game, puts
 * a test's deck at the front of the request list and marks the tutorials completed; TalkTo then
 * leads to a resident's screen, Answer back to the map, and AssignAt through a department. These
 * helpers wait for a state before they go on, so they have to be called in the order in which a
 * player would meet the screens. The session is shared by the game and the tests, which also write
 * to it directly to set up funds, taxes or tutorials. A second fixture plays random moves from a
 * seed and checks that the month clock and the open panels agree.
 */
#include <random>

#include "framework/glossary/glossary_manager.h"
#include "framework/localization/language_manager.h"
#include "game_views/help/glossary_view.h"
#include "game_views/help/help_view.h"
#include "game_views/help/tutorial_view.h"
#include "game_views/request/decision_support_ui.h"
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
    // Signed differences between two moments, so a loss is negative. Fields left out of an
    // initializer are 0, which means that comparing with Change{.approval = -5} also asserts that
    // funds and population stayed as they were.
    struct Change {
        int funds = 0;
        int approval = 0;
        int population = 0;

        bool operator==(const Change&) const = default;
        // GoogleTest finds this by argument-dependent lookup and uses it in failure messages:
        // -300, 5 and 0 print as "-300$ 5% 0".
        friend void PrintTo(const Change& change, std::ostream* out) {
            *out << change.funds << "$ " << change.approval << "% " << change.population;
        }
    };

    // The game is played on to StateMap before the session is touched, so the deck and the
    // tutorial flags go into the game being played. The deck is put ahead of whatever the list
    // already holds; an empty deck leaves the list as it was.
    void Begin(const std::vector<std::string>& deck, const std::string& edition = "AMB") {
        Launch({}, {.edition = edition});
        PlayUntil(*usher, [] { return CurrentStateName() == "StateMap"; });
        session().requestList.insert(session().requestList.begin(), deck.begin(), deck.end());
        for (const auto& [type, name] : EnumMembers<TutorialType>()) session().GetTutorial(type).completed = true;
        ReachMap();
    }

    /// What the meters do during the step, which has to be one that the clock stands still for.
    static Change During(const Action& step) {
        // A full copy, since session() shows the changed state once the step is over: funds of 500
        // before and 380 after give -120. Were the clock running, monthly income would be counted
        // in too, which the twelve-month test makes use of.
        const Session before = session();
        step();
        return {session().funds - before.funds, session().approval - before.approval,
                session().population - before.population};
    }

    // Looks for the resident again on each attempt until the tap lands, then waits for the
    // resident's screen. The reference is to the resident on the map itself, so it is good only
    // for as long as that resident exists.
    Resident& TalkTo(const std::string& id) {
        Resident* found = nullptr;
        Await(
            [&] {
                for (Resident* resident : game().map().node().GetComponentsInChildren<Resident>()) {
                    // A resident that still has a path is walking, and would move on between being
                    // found and being tapped.
                    if (resident->requestId() == id && !resident->path) found = resident;
                }
                // While nobody has been found, the && stops before the tap; a tap that does not
                // land makes the condition false, so the wait goes on.
                return found && usher->TapOnMap(found->node());
            },
            60);
        AwaitState("StateResident");
        return *found;
    }

    // Needs the resident's screen to be open. The change is measured around the tap alone, so
    // whatever moves the meters later, while waiting for the map, is not part of the result.
    Change Answer(const std::string& button) {
        const Change change = During([&] { driver->TapWidget(button); });
        AwaitState("StateMap");
        driver->Step(0.5f);
        return change;
    }

    // Measures from Assign until StateBuilding has been left, so an effect of either tap is
    // counted. Any other state ends the wait, not just the map, so a caller that needs the map
    // free afterwards calls ReachMap.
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

    // Forces the crisis instead of waiting for one, then returns to the map with it still
    // unresolved. The crisis must have content, since the pointer is dereferenced; tests take the
    // expected cost and population loss from the result.
    const ContentCrisis& StartCrisis(CrisisType type) {
        game().SetCrisis(type);
        AwaitState("StateCrisis");
        ReachMap();
        driver->Step(0.5f);
        return *game().content.GetCrisis(type);
    }

    // Taps a position from the current screen report instead of going through the usher, and
    // throws if the department is not in that report.
    void TapBuilding(ServiceType service) {
        for (const ScreenReport::Target& target : driver->Look().targets) {
            if (target.tag == "Building" && target.name == EnumName(service)) return driver->Tap(target.position);
        }
        throw std::runtime_error("The department is out of sight");
    }

    /// Taps the widget on screen whose path starts with this node's.
    void TapUnder(const Node& owner, std::string_view name) {
        for (const ScreenReport::Widget& widget : driver->Look().widgets) {
            // The slash after the owner's path keeps out neighbours whose names begin alike: for
            // the owner Map/Area1, the widget Map/Area12/Sign does not match. The first enabled
            // match is tapped.
            if (widget.enabled && widget.path.starts_with(owner.path() + "/") && widget.path.ends_with(name))
                return driver->Tap(widget.rect.center());
        }
        throw std::runtime_error("Nothing to tap under " + owner.path());
    }

    // Both of these return references into the game, so Begin has to come first, and an id given
    // to Content must exist.
    static const Settings& tuning() { return game().settings(); }
    static const ContentRequest& Content(const std::string& id) { return *game().content.GetRequest(id); }
};

// Takes one request through being put off, accepted, brought to the wrong department, brought to
// the right one without money, and fulfilled. The request outlives the failed attempts, so the
// follower is still there for the last one and gone after it.
TEST_F(Year, ARequestGoesToTheWrongDepartmentThenWaitsForMoneyThenIsFulfilled) {
    Begin({"oldbridge"});
    const ContentRequest& request = Content("oldbridge");
    const int cost = TalkTo("oldbridge").requestCost();
    EXPECT_EQ(Answer("Wait"), Change());
    TalkTo("oldbridge");
    EXPECT_EQ(Answer("Accept"), Change());

    // Rests on this request belonging to a department other than healthAMB. A mismatch costs
    // approval but no money.
    EXPECT_EQ(AssignAt(ServiceType::healthAMB), (Change{.approval = -tuning().wrongDepartmentApprovalPenalty}));
    EXPECT_EQ(session().mismatchedRequests, 1);
    session().funds = 0;
    session().salesTax = 0.03f;
    // Without funds even the right department changes nothing: there is no part payment and no
    // loss of approval.
    EXPECT_EQ(AssignAt(request.service), Change());

    // Exactly the cost, which tests the payment at its limit: the expected change brings funds to
    // 0.
    session().funds = cost;
    EXPECT_EQ(AssignAt(request.service), (Change{-cost, request.impact, request.popEffect}));
    EXPECT_EQ(session().GetRequest("oldbridge").state, RequestState::Complete);
    EXPECT_EQ(session().GetYear(0).onetimeExpenses, cost);
    EXPECT_FALSE(game().stateMap().GetResident());
}

// The sign of a request's impact decides what is expected. For an unpopular one with an impact of
// -3, rejecting gives 3 and fulfilling gives -6, while rejecting pothole costs a flat penalty
// whatever its impact.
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

// The three outcomes differ in what they take. The right department costs money and gains
// approval, the wrong one costs the same kind of payment but loses approval and population, and an
// ignored crisis loses both without costing money.
TEST_F(Year, ACrisisIsResolvedMismatchedOrIgnored) {
    Begin({});
    const ContentCrisis& fire = StartCrisis(CrisisType::Wildfire);
    EXPECT_EQ(AssignAt(fire.service), (Change{-fire.cost, 5, 0}));
    ReachMap();
    const ContentCrisis& quake = StartCrisis(CrisisType::Earthquake);
    // popLoss is compared without turning its sign, so the content holds it as a change that is
    // added to the population.
    EXPECT_EQ(AssignAt(ServiceType::clerkAMB), (Change{-quake.cost, -5, quake.popLoss}));
    EXPECT_EQ(session().GetYear(0).onetimeExpenses, fire.cost + quake.cost);
    ReachMap();

    // Noted before the crisis begins, because its duration counts from this month: started in
    // month 2 with a duration of 3, it must reach the newspaper in month 5.
    const int started = session().month;
    const ContentCrisis& frost = StartCrisis(CrisisType::FreezingTemp);
    Await([] { return CurrentStateName() == "StateNewspaper"; }, 60);
    EXPECT_EQ(session().month, started + tuning().crisisDuration);
    // The loss lands between the newspaper's opening and the return to the map, so the step being
    // measured is the playing through of the newspaper.
    EXPECT_EQ(During([&] { PlayUntil(*usher, [] { return CurrentStateName() == "StateMap"; }); }),
              (Change{0, -5, frost.popLoss}));
    driver->Step(3);
    for (const Resident* resident : game().map().node().GetComponentsInChildren<Resident>()) {
        // Residents without a request make up the crowd, so once it has left, whoever remains must
        // have one.
        EXPECT_TRUE(resident->requestId()) << "the crowd has gone";
    }
}

// The parameter is the edition code that Begin launches.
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
    // A hint can be taken once for this request: its button stays on the screen but is disabled.
    EXPECT_FALSE(driver->FindWidget("Hint")->enabled);
    // The open guide stops the clock. The same button closes it, and the clock must then run
    // again.
    EXPECT_FALSE(isClockRunning());
    driver->TapWidget("Guide");
    driver->Step(1);
    EXPECT_TRUE(isClockRunning());

    // The wrong department is picked from the buildings on the screen, so the test needs no name
    // that suits both editions. The last match wins; NONE remains if no other department is in
    // sight.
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
    // Worked out before the taps, while the old rates are still in force, for a sales tax one step
    // higher and the same property tax. One tap on Increase is a step of 0.01, for example from
    // 0.05 to 0.06.
    const int taxApproval = game().CaculateImmediateTaxApproval(salesTax + 0.01f, session().propertyTax);
    const Change taxes = During([&] {
        driver->TapWidget("Taxes");
        driver->Step(1);
        // This button may or may not stand in front of the tax controls, so it is tapped only when
        // found.
        if (driver->FindWidget("Continue")) driver->TapWidget("Continue");
        driver->TapWidget("SalesTax/Increase");
        driver->TapWidget("Confirm");
        driver->Step(1);
    });
    EXPECT_NEAR(session().salesTax, salesTax + 0.01f, 1e-4f);
    EXPECT_EQ(taxes, (Change{.approval = taxApproval}));
    ReachMap();

    session().funds = 1'000'000;
    // Finds the cheapest area: with costs of 900, 400 and 700 it ends on 400. The map must have at
    // least one area, because the search starts from the front.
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
    // Which structure Accept builds is left to the view, so the expected amounts are looked up
    // from the id that the session holds after building.
    const ContentConstruction* structure =
        game().content.GetConstruction(session().GetExpansion(area->id).constructionId);
    ASSERT_TRUE(structure);
    EXPECT_EQ(built, (Change{-structure->cost, structure->approval, structure->population}));
    ReachMap();

    // The books and the settings, and the other language, with each of the year's views open: each view's own labels
    // follow at once, as the string tables have them.
    std::string term;
    // Each row has the view's name as it occurs in widget paths, its labels, and the action that
    // opens it. The labels are functions because they are asked for twice, before and after the
    // change of language.
    const std::tuple<const char*, std::function<std::vector<std::string>()>, Action> views[] = {
        {"Request",
         [] {
             return std::vector{Localize("Request/Accept"), Localize("Request/Reject"), Localize("Request/Wait")};
         },
         [&] {
             Await(
                 [&] {
                     // Anyone who stands waiting with a request will do, since this deck's only
                     // request has been fulfilled by now.
                     for (Resident* resident : game().map().node().GetComponentsInChildren<Resident>()) {
                         if (resident->requestId() && !resident->path && usher->TapOnMap(resident->node())) return true;
                     }
                     return false;
                 },
                 60);
             AwaitState("StateResident");
         }},
        {"FinanceView",
         [] {
             return std::vector{Localize("FinanceView/TaxAdjuster/Title"), Localize("FinanceView/Confirm")};
         },
         [&] { driver->TapWidget("Taxes"); }},
        {"HelpView",
         [] {
             return std::vector{Localize("HelpView/Gameplay"), Localize("HelpView/Close"),
                                Localize("HelpView/Goal/Title")};
         },
         [&] { driver->TapWidget("Help"); }},
        {"GlossaryView",
         [&] {
             // The term is captured by reference and set by the opener below, so the view has to
             // be opened before its labels are asked for.
             return std::vector{Localize("GlossaryView/Header"), Localize("GlossaryView/Close"),
                                GlossaryManager::Instance->Current()->Get(term)->Terms.front()};
         },
         [&] {
             driver->TapWidget("Help");
             driver->Step(1);
             for (const ScreenReport::Widget& widget : driver->Look().widgets) {
                 if (widget.kind == "link") {
                     // The link's text is the key into the glossary, and stays the key after the
                     // language has changed.
                     term = widget.text;
                     return driver->Tap(widget.rect.center());
                 }
             }
         }},
    };
    // The view's name has to begin a part of the path, but that part may go on, so "Request" also
    // matches /RequestView. The text must match in full.
    const auto isShown = [&](std::string_view view, const std::string& text) {
        return std::ranges::any_of(driver->Look().widgets, [&](const ScreenReport::Widget& widget) {
            return widget.path.find("/" + std::string(view)) != std::string::npos && widget.text == text;
        });
    };
    for (const auto& [view, labels, open] : views) {
        SCOPED_TRACE(view);
        driver->Step(2);
        open();
        driver->Step(1);
        const std::vector<std::string> before = labels();
        for (const std::string& label : before) EXPECT_TRUE(isShown(view, label)) << label;
        // Kept as a string to compare with later. The language is not set back at the end of a
        // row, so the next view starts in the one this row ended in.
        const std::string language = LanguageManager::Instance->Current().languageCode().ToString();
        driver->TapWidget("Settings");
        driver->TapWidget("Language");
        driver->Step(1);
        EXPECT_NE(LanguageManager::Instance->Current().languageCode().ToString(), language);
        EXPECT_TRUE(driver->FindWidget(Localize("Core/Settings/Done")));
        const std::vector<std::string> after = labels();
        for (size_t i = 0; i < after.size(); ++i) {
            // A row may list only labels that differ between the languages, because an unchanged
            // string counts as not translated.
            EXPECT_NE(after[i], before[i]);
            EXPECT_TRUE(isShown(view, after[i])) << after[i] << " in place of " << before[i];
        }
        driver->TapWidget("Done");
        ReachMap();
    }
}
INSTANTIATE_TEST_SUITE_P(Editions, YearInEitherEdition, testing::Values("AMB", "QS"));

TEST_F(Year, AFollowerLeftWaitingWhoGivesUpTakesTheTabAlong) {
    Begin({"pothole"});
    Resident& follower = TalkTo("pothole");
    Answer("Accept");
    // Clicking a resident who already follows, then walking off, leaves the request accepted but
    // undelivered until its state turns to Ignored.
    game().map().ClickResident(follower);
    game().map().SendPlayerToPosition({3, 1});
    Await([] { return session().GetRequest("pothole").state == RequestState::Ignored; }, 90);
    // Both places that refer to the follower must let go: the map state, and the view that shows
    // the active request.
    EXPECT_FALSE(game().stateMap().GetResident());
    EXPECT_FALSE(Game::GetActiveRequestView().isShown());
}

TEST_F(Year, PaysTwelveMonthsAndEndsWithNoRequestsOrCrisesLeft) {
    Begin({});
    // With no requests, and no crisis in the Available state from which one could be started, the
    // monthly tax is all that should move the meters.
    session().requestList.clear();
    for (const auto& [type, name] : EnumMembers<CrisisType>()) {
        session().GetCrisis(type).state = Session::StateCrisis::State::Active;
    }
    session().salesTax = 0.02f;
    session().approval = 60;
    // Read after the tax and approval are set, and once for the whole year: a monthly revenue of
    // 100 must add up to 1200. This expects it to stay the same while approval changes.
    const int income = game().GetMonthlyRevenue();
    const Change year = During([&] { Await([] { return CurrentStateName() == "StateYearEnd"; }, 250); });
    EXPECT_EQ(year, (Change{12 * income, 12 * tuning().monthlyTaxApproval, 0}));
    // Each also accepts an empty list, so this asserts that no other error was reported, not that
    // this one was.
    EXPECT_THAT(TakeErrors(), Each("[Game] Out of requests!"));

    // Taken while the year's end is showing, before the yearly revenue has been added. Years count
    // from 0, so the next one is year 1, and it must open with exactly this sum.
    const int carried = session().funds + game().GetYearlyRevenue();
    PlayUntil(*usher, [] { return session().year == 1; });
    EXPECT_EQ(session().GetYear(1).fundsEarned, carried);
    EXPECT_EQ(session().funds, carried);
}

TEST_F(Year, TheClockRunsAgainWhicheverPanelClosesLast) {
    Begin({"pothole"});
    TalkTo("pothole");
    Answer("Accept");
    // In each row the first two taps open one panel after another and the third puts one away.
    // ReachMap then deals with whatever is still open.
    const std::vector<std::string> orders[] = {{"Guide", "Settings", "Done"},
                                               {"Guide", "Help", "Close"},
                                               {"Taxes", "Settings", "Done"},
                                               {"Help", "Settings", "Done"}};
    for (const auto& taps : orders) {
        for (const std::string& button : taps) {
            driver->TapWidget(button);
            driver->Step(1);
            // Compares addresses, so the last tap is told apart by its place in the row and not by
            // its text. After that tap the clock is not checked until ReachMap is done.
            if (&button != &taps.back()) EXPECT_FALSE(isClockRunning()) << taps[0] << " then " << button;
        }
        ReachMap();
        driver->Step(2);
        EXPECT_TRUE(game().map().node().activeSelf());
        EXPECT_FALSE(game().map().player().isPaused);
    }
}

/// Opens and puts away the year's panels by taps, in random orders and combinations, one game for each seed. Soon
/// after each tap, the month clock runs exactly when nothing on the screen waits to be put away; and putting away
/// whatever is on top, again and again, always brings back the map with its clock running.
struct Panels : Year {
    /// A control that puts away the panel, card or page it is on.
    static bool PutsAway(const ScreenReport::Widget& widget) {
        // The leading slash makes the whole last name count: "/No" matches Dialog/No but not
        // Dialog/Piano.
        static constexpr std::string_view ENDINGS[] = {"/Close",  "/Done", "/Confirm", "/Continue", "/Okay",
                                                       "/Cancel", "/No",   "/Less",    "/Wait",     "/Leave"};
        if (!widget.enabled || widget.kind != "button") return false;
        // One button both opens and closes the guide, so its path cannot tell which it will do;
        // its current label can.
        if (widget.path.ends_with("DepartmentGuide//Guide")) return widget.text == Localize("Guide/Close");
        return std::ranges::any_of(ENDINGS, [&](std::string_view ending) { return widget.path.ends_with(ending); });
    }
    // Splits the usable controls into those that put something away and the rest. They stay in the
    // order of the screen report, and PutAllAway relies on the last being on top.
    std::vector<ScreenReport::Widget> Visible(bool puttingAway) const {
        std::vector<ScreenReport::Widget> found;
        for (const ScreenReport::Widget& widget : driver->Look().widgets) {
            const bool isControl = widget.enabled && widget.kind != "label" && widget.kind != "slider";
            // Leaving the game would end the walk, and without the links there would be no glossary.
            const bool isExit = widget.path.ends_with("/Yes") || widget.path.ends_with("/GlossaryLinks");
            if (isControl && !isExit && PutsAway(widget) == puttingAway) found.push_back(widget);
        }
        return found;
    }
    // The clock stands still in the guide, yet Walk treats it like the free map, because the town
    // can still be tapped.
    bool IsGuideOpen() const {
        const DecisionSupportUI* guide = game().GetActiveDecisionSupportUI();
        return guide && guide->isOpen();
    }
    /// The month clock runs exactly when nothing on the screen waits to be put away.
    bool IsConsistent() const { return isClockRunning() == Visible(true).empty(); }

    template <typename T>
    const T& Pick(const std::vector<T>& among) {
        // The upper bound is inclusive, hence size minus one. On an empty vector that would wrap
        // round to a huge index, so callers check first.
        return among[std::uniform_int_distribution<size_t>(0, among.size() - 1)(random)];
    }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random); }

    void Tap(const ScreenReport::Widget& widget) {
        // A control without text is named by the last part of its path: A/B/Close becomes Close.
        std::string name = widget.text.empty() ? widget.path.substr(widget.path.rfind('/') + 1) : widget.text;
        std::ranges::replace(name, '\n', ' ');
        // Cuts at the first space from index 24 on, so words stay whole: with spaces at 10, 22 and
        // 30, the first 30 characters are kept. Without such a space the name is kept entire.
        moves.push_back(name.substr(0, name.find(' ', 24)));
        driver->Tap(widget.rect.center());
    }
    /// Taps the topmost control that puts something away until the map's clock runs.
    bool PutAllAway() {
        moves.emplace_back("[all away]");
        for (int taps = 0; taps < 15; ++taps) {
            // A panel that is coming or going may offer nothing to tap for a moment, so this waits
            // for either the clock or a control. Having neither after the wait means being stuck.
            driver->StepUntil([&] { return isClockRunning() || !Visible(true).empty(); }, 3);
            if (isClockRunning()) return true;
            const std::vector<ScreenReport::Widget> controls = Visible(true);
            if (controls.empty()) return false;
            Tap(controls.back());
            driver->Step(0.5f);
        }
        return false;
    }

    // Makes one random errand on the map. The places are gathered anew each time, as residents
    // come and go, and a move is noted only if its tap landed.
    void Wander() {
        std::vector<std::pair<const Node*, std::string>> places;
        for (Resident* resident : game().map().node().GetComponentsInChildren<Resident>()) {
            if (resident->requestId() && !resident->path)
                places.emplace_back(&resident->node(), *resident->requestId());
        }
        // Most often someone to talk to, when someone is there.
        if (!places.empty() && Chance(0.6)) {
            const auto& [place, name] = Pick(places);
            if (usher->TapOnMap(*place)) moves.push_back(name);
            return;
        }
        // The residents stay in the list, so even when the first draw passes them over they can be
        // picked here among the buildings and plots.
        for (const auto& [type, name] : EnumMembers<ServiceType>()) {
            // A department without a building on this map gives null and is skipped.
            if (const Building* building = game().map().GetServiceBuilding(type)) {
                places.emplace_back(&building->node(), std::string(name));
            }
        }
        for (const Expansion* area : game().map().expansions()) {
            const Session::StateExpansion& saved = session().GetExpansion(area->id);
            const Structure* plot = area->node().GetComponentInChildren<Structure>();
            // A plot can be visited once its area has been bought and while nothing has been built
            // on it.
            if (saved.isPurchased && saved.constructionId.empty() && plot) places.emplace_back(&plot->node(), "plot");
        }
        if (places.empty()) return;
        const auto& [place, name] = Pick(places);
        if (usher->TapOnMap(*place)) moves.push_back(name);
    }
    /// Sets up what only the game itself brings about: a crisis, or a lesson to be taught again.
    void Arrange() {
        std::vector<CrisisType> crises;
        for (const auto& [type, name] : EnumMembers<CrisisType>()) {
            if (game().content.GetCrisis(type) &&
                session().GetCrisis(type).state == Session::StateCrisis::State::Available) {
                crises.push_back(type);
            }
        }
        // Chance stands first, so it draws from the generator on every call, whatever the state of
        // the game. When any condition fails, a lesson is set up instead.
        if (Chance(0.4) && !session().crisis && CurrentStateName() == "StateMap" && !crises.empty()) {
            const CrisisType crisis = Pick(crises);
            moves.push_back("[crisis " + std::string(EnumName(crisis)) + "]");
            return game().SetCrisis(crisis);
        }
        const TutorialType lesson =
            Pick(std::vector{TutorialType::GameGoal, TutorialType::Department, TutorialType::Crisis,
                             TutorialType::Approval, TutorialType::FirstStructure});
        moves.push_back("[lesson " + std::string(EnumName(lesson)) + "]");
        session().GetTutorial(lesson).completed = false;
    }

    /// Empty if the invariant held throughout.
    std::string Walk(int seed) {
        // The same seed drives both the moves and the game. The moves are cleared because one
        // fixture runs many walks.
        random.seed(seed);
        moves.clear();
        const char* editions[] = {"AMB", "QS"};
        const char* languages[] = {"en", "es"};
        const PixelSize sizes[] = {{1280, 720}, {1024, 768}};
        // The seed's lowest three bits choose the setting, so eight seeds in a row cover every
        // combination. Seed 62 is even, 31 is odd and 15 is odd, which gives AMB, es and 1024 by
        // 768.
        Launch({.seed = seed, .size = sizes[seed / 4 % 2]},
               {.edition = editions[seed % 2], .language = languages[seed / 2 % 2]});
        PlayUntil(*usher, [] { return CurrentStateName() == "StateMap"; });
        session().requestList.insert(session().requestList.begin(), {"juvie", "refinance", "valuetalk", "nightbus"});
        for (const auto& [type, name] : EnumMembers<TutorialType>()) session().GetTutorial(type).completed = true;
        session().funds = 2'000'000;
        ReachMap();

        for (int move = 0; move < 60; ++move) {
            // On the free map, or in the guide, mostly going about the town; with something open, mostly putting
            // things away.
            const bool isFree = isClockRunning() || IsGuideOpen();
            // A single roll picks the kind of move, and the limits shift with what is open: 0.3
            // taps something new on the free map, but puts something away when a panel is open.
            const double roll = std::uniform_real_distribution(0.0, 1.0)(random);
            if (roll < 0.07) {
                if (!PutAllAway()) return "the clock stays stopped with nothing left to put away";
            } else if (roll < (isFree ? 0.1 : 0.45)) {
                // One at a time, or two in a row before the first has gone.
                for (int taps = Chance(0.3) ? 2 : 1; taps > 0; --taps) {
                    const std::vector<ScreenReport::Widget> controls = Visible(true);
                    if (!controls.empty()) Tap(Pick(controls));
                }
            } else if (roll < (isFree ? 0.5 : 0.9)) {
                const std::vector<ScreenReport::Widget> controls = Visible(false);
                if (!controls.empty()) Tap(Pick(controls));
            } else if (roll < (isFree ? 0.9 : 0.93)) {
                Wander();
            } else {
                Arrange();
            }
            driver->Step(std::uniform_real_distribution(0.05f, 1.2f)(random));
            // Clock and panels may disagree briefly while one opens or closes, so a mismatch
            // counts only if it lasts through this wait.
            if (!driver->StepUntil([&] { return IsConsistent(); }, 3)) {
                return isClockRunning() ? "the clock runs behind a panel"
                                        : "the clock is stopped and nothing puts it away";
            }
        }
        return PutAllAway() ? "" : "the clock stays stopped with nothing left to put away";
    }

    std::mt19937 random;
    std::vector<std::string> moves;
};

TEST_F(Panels, NoOrderOfOpeningAndClosingLeavesTheClockStoppedWithNothingToStartItAgain) {
    // The first two found faults: a crisis card put away before its state began, which then waited for ever, and a
    // glossary card left standing over the running map when the department it was opened in closed.
    for (const int seed : {62, 124, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}) {
        std::string fault;
        // An exception is turned into a result, so the remaining seeds still run and the moves
        // that led to it are printed.
        try {
            fault = Walk(seed);
        } catch (const std::exception& error) {
            fault = error.what();
        }
        std::string walk;
        for (const std::string& move : moves) walk += (walk.empty() ? "" : " | ") + move;
        EXPECT_EQ(fault, "") << "seed " << seed << " in " << CurrentStateName() << " after: " << walk;
    }
}

TEST_F(Year, ATutorialThatIsDueAfterLeavingNeverShows) {
    Begin({"pothole"});
    session().GetTutorial(TutorialType::Department).completed = false;
    TalkTo("pothole");
    Answer("Accept");
    bool shown = false;
    // Listening for the showing also catches a tutorial that appears and is gone again before the
    // final check.
    ViewManager::View<TutorialView>().onShow.Add(this, [&] { shown = true; });
    game().ExitToTitle();
    driver->Step(5);
    EXPECT_FALSE(shown);
}

TEST_F(Year, AfterARequestFulfilledInOneGameTheNextTeachesApprovalBeforeAnyOfItsOwn) {
    Begin({"pothole"});
    session().funds = 1'000'000;
    TalkTo("pothole");
    Answer("Accept");
    AssignAt(Content("pothole").service);
    // The rest of the test means something only if a fulfilled request really was left behind in
    // the first game.
    ASSERT_EQ(session().GetRequest("pothole").state, RequestState::Complete);
    ExitToTitle();

    PlayUntil(*usher, [] { return CurrentStateName() == "StateMap"; });
    session().requestList.insert(session().requestList.begin(), "pothole");
    for (const auto& [type, name] : EnumMembers<TutorialType>()) {
        // Approval becomes the one lesson still open, so a tutorial that shows here must be that
        // one.
        session().GetTutorial(type).completed = type != TutorialType::Approval;
    }
    ReachMap();
    TalkTo("pothole");
    Answer("Wait");
    EXPECT_TRUE(ViewManager::IsShown<TutorialView>());
    EXPECT_TRUE(session().GetTutorial(TutorialType::Approval).completed);
    // Nothing has been fulfilled in this game, so a completed request here would have been carried
    // over from the one before.
    for (const Session::StateRequest& request : session().GetRequestStates()) {
        EXPECT_NE(request.state, RequestState::Complete) << request.id;
    }
}

}  // namespace

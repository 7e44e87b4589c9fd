/*
 * Tests what the player sees while running an errand: the two request pop-ups with their guide,
 * the crisis card and the department's office. The fixture notes the events of these views in one
 * list, and TakeEvents() empties it, so each check covers just what happened since the last. A
 * typical path is to show a resident's request, accept it, let the resident follow, and hand the
 * request over in an office. The views share the session's funds and the flow's clock and
 * follower, which the tests set before they show a view.
 */
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/localization/localized_text.h"
#include "game_views/common/description_cut.h"
#include "game_views/common/figure_mount.h"
#include "game_views/common/npc_portrait.h"
#include "game_views/crisis/crisis_view.h"
#include "game_views/request/decision_support_ui.h"
#include "game_views/request/request.h"
#include "game_views/request/request_view.h"
#include "game_views/services/services_view.h"
#include "map/actors/player.h"
#include "map/buildings/building.h"
#include "support/staged_game_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

TEST(DescriptionCut, KeepsWordsTagsAndCharactersWhole) {
    // The budget counts visible characters, neither bytes nor tags: the link with "one two" passes
    // whole at 7. At 12 the 13 characters of "one two three" no longer fit, and the cut goes back
    // to the last whole word. A single word longer than the budget is cut inside, but an emoji is
    // dropped whole. Tags open at the cut are closed before the dots, and a lone "<" is ordinary
    // text.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"one two three", 13, "one two three"},
        {"one two three", 12, "one two..."},
        {"unbroken", 5, "unbro..."},
        {"añoñañ", 4, "añoñ..."},
        {"a\U0001F600b", 2, "a..."},
        {"<link=averyLongKey>one</link> two", 7, "<link=averyLongKey>one</link> two"},
        {"<b><i>one two three four five six</i></b>", 2, "<b><i>one two</i></b>..."},
        {"abcdefghijklmnop<link=a b>qrstuvwxyz</link>", 3, "abcdefghijklmnop..."},
        {"<b>one two three four five</b> <b>six</b>", 1, "<b>one two</b>..."},
        {"1 < 2 and so on", 6, "1 < 2..."},
    };
    for (const auto& [text, budget, shown] : cases) EXPECT_EQ(CutDescription(text, budget), shown) << text;
}

class ErrandViewsTest : public StagedGameTest {
protected:
    ErrandViewsTest() { LoadAll(); }

    // Must be called again after Open(), so that the new game has its views and these handlers.
    void LoadAll() {
        Load<Request1View, Request2View, CrisisView, ServicesView>();
        stage->flow->clock.Start();
        // The type is spelled out because the two addresses have different types, from which a
        // braced list could not deduce a common one.
        for (BaseRequestView* view : std::initializer_list<BaseRequestView*>{&first(), &second()}) {
            Note(view->onAcceptRequest, "accept");
            Note(view->onRejectRequest, "reject");
            Note(view->onWait, "wait");
            Note(view->onMaximize, "maximize");
        }
        Note(card().onMinimized, "minimize");
        Note(card().onMaximized, "maximize");
        Note(office().onRequestFulfilled, "fulfilled");
        Note(office().onRequestMismatched, "mismatched");
        Note(office().onCrisisResolved, "resolved");
        Note(office().onCrisisMismatched, "mishandled");
    }

    // Only the pointer to the name is captured, so pass a literal or something else that outlives
    // the view.
    void Note(auto& event, const char* name) {
        event.Add(this, [this, name] { _events.push_back(name); });
    }
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    static Request1View& first() { return ViewManager::View<Request1View>(); }
    static Request2View& second() { return ViewManager::View<Request2View>(); }
    static CrisisView& card() { return ViewManager::View<CrisisView>(); }
    static ServicesView& office() { return ViewManager::View<ServicesView>(); }

    template <class T>
    static T& Part(const BaseView& view, std::string_view path) {
        return *Handle<T>(Handle<Node>(view.node().Find(path))->GetComponent<T>());
    }
    static std::string Text(const BaseView& view, std::string_view path) { return Part<Label>(view, path).text(); }

    // Takes the first match in content order. Throwing when there is none ends the test with a
    // clear message instead of returning a dangling reference.
    static const ContentRequest& RequestOfImpact(int impact) {
        for (const ContentRequest& request : game().content.GetRequests()) {
            if (request.impact == impact) return request;
        }
        throw std::logic_error("no request has that impact");
    }

    /// The request with the longest Spanish text under that key.
    static const ContentRequest& Longest(LocalizationKey ContentRequest::*key) {
        // Measures the parsed text, since the keys inside link tags take up no room on screen.
        const auto length = [&](const ContentRequest& request) {
            return RichText::Parse(LanguageManager::Instance->FindLanguage("es")->Get(request.*key)).characters.size();
        };
        const auto& requests = game().content.GetRequests();
        return *std::max_element(requests.begin(), requests.end(),
                                 [&](auto& a, auto& b) { return length(a) < length(b); });
    }

    static ServiceType OtherThan(ServiceType service) {
        // Yields the clerk's department unless that is the one given. Both candidates belong to
        // the AMB edition, so it suits tests of that edition.
        return service == ServiceType::clerkAMB ? ServiceType::worksAMB : ServiceType::clerkAMB;
    }

    // Brings a test to the point where an accepted request is folded away and its resident walks
    // along. The follower is set by hand, and the events noted on the way are dropped so that they
    // do not turn up in the test's own checks.
    void Follow(Resident& resident) {
        first().Show(resident);
        stage->TapWidget("Accept");
        stage->flow->follower = &resident;
        stage->Step(1);
        TakeEvents();
    }

    void InspectBuilding(ServiceType service) {
        game().map().onBuildingInspect.Raise(*game().map().GetServiceBuilding(service));
    }

    void LeaveOffice() {
        stage->TapWidget("Leave");
        // Closing takes a while, so this waits for the view to be hidden before the next visit
        // begins.
        ASSERT_TRUE(stage->StepUntil([] { return !office().isShown(); }));
    }

private:
    std::vector<std::string> _events;
};

TEST_F(ErrandViewsTest, OnlyTheFirstAnswerCounts) {
    Resident& resident = Spawn(RequestOfImpact(2));
    // Accept comes last because it leaves the view on screen, folded, which the taps after the
    // loop rely on.
    for (const auto& [button, event] : {std::pair("Reject", "reject"), {"Wait", "wait"}, {"Accept", "accept"}}) {
        first().Show(resident);
        stage->TapWidget(button);
        // Raises the clicks directly on the buttons, past whatever would stop a finger. The view
        // itself has to ignore them.
        for (const char* late : {"Accept", "Reject", "Wait"}) Part<Button>(first(), late).onClick.Raise();
        stage->Step(1);
        EXPECT_THAT(TakeEvents(), ElementsAre(event));
        EXPECT_FALSE(stage->FindWidget("Accept"));
        // One side is made a string so that the words are compared and not two pointers.
        EXPECT_EQ(first().isShown(), event == std::string("accept"));
    }

    stage->TapWidget("Maximize");
    // Showing the view again must make it accept an answer again. The earlier Accept must not
    // block this one.
    first().Show(resident);
    stage->TapWidget("Wait");
    EXPECT_THAT(TakeEvents(), ElementsAre("maximize", "wait"));
}

TEST_F(ErrandViewsTest, AClosingPopUpIsFreeForTheNextResident) {
    first().Show(Spawn(RequestOfImpact(1)));
    EXPECT_EQ(&Game::GetInactiveRequestView(), &second());
    stage->TapWidget("Reject");
    ASSERT_TRUE(first().isShown());
    // Still visible while it closes, but already counted as free.
    ASSERT_EQ(&Game::GetInactiveRequestView(), &first());

    // Shown in the middle of closing: the rest of that closing must not take the new resident's
    // request away with it.
    first().Show(Spawn(RequestOfImpact(-2)));
    stage->Step(1);
    EXPECT_TRUE(first().isShown());
    // An impact of -2 lights two stars just as 2 would, and the third stays dim.
    EXPECT_EQ(Part<Image>(first(), "Star2").color().a, 1);
    EXPECT_FLOAT_EQ(Part<Image>(first(), "Star3").color().a, 0.2f);
}

TEST_F(ErrandViewsTest, ANarrowScreenCutsTheDescriptionAndOffersTheRest) {
    UseLanguage("es");
    Resident& resident = Spawn(Longest(&ContentRequest::descriptionKey));
    // A cost of 0 is shown as a word instead of a sum.
    resident.SetRequest(*resident.requestId(), 0);
    first().Show(resident);
    stage->Step(0.5f);
    // On the wide screen the whole text fits, so there is nothing more to offer. The guide is
    // missing too, as the request has not been accepted yet.
    EXPECT_EQ(Text(first(), "Description"), Text(first(), "FullText"));
    EXPECT_FALSE(stage->FindWidget("More") || stage->FindWidget("Guide"));
    EXPECT_EQ(Text(first(), "Cost"), "Gratis");
    Inspect("request");

    UseLanguage("es");
    stage->Resize({1024, 768});
    stage->Frames();
    EXPECT_THAT(Text(first(), "Description"), EndsWith("..."));
    stage->TapWidget("More");
    stage->Step(0.5f);
    EXPECT_TRUE(stage->FindWidget("FullText"));
    EXPECT_THAT(ListOverflowingLabels(), IsEmpty());
    if (const char* folder = std::getenv("COUNTY_SHOTS")) stage->Shot(std::string(folder) + "/more.png");
    stage->TapWidget("Less");
}

TEST_F(ErrandViewsTest, TheFollowersFigureGivesWayToOtherViews) {
    Follow(Spawn(Longest(&ContentRequest::titleKey)));
    Inspect("tab");
    // Collects the enabled sprites only, so the result tells three states apart: normal colours,
    // changed colours, and an empty list when the figure is hidden.
    const auto colors = [] {
        std::vector<Color> found;
        for (auto* sprite : first().node().GetComponentsInChildren<SpriteRenderer>()) {
            if (sprite->enabled()) found.push_back(sprite->color());
        }
        return found;
    };
    const std::vector<Color> dressed = colors();
    // Without this the comparisons below could succeed between two empty lists.
    ASSERT_THAT(dressed, Not(IsEmpty()));

    second().Show(Spawn(RequestOfImpact(1)));
    EXPECT_NE(colors(), dressed);
    second().Hide();
    EXPECT_EQ(colors(), dressed);

    // In the office the figure must vanish altogether, and leaving has to bring back exactly the
    // former colours.
    office().Show(ServiceType::worksAMB);
    EXPECT_THAT(colors(), IsEmpty());
    LeaveOffice();
    EXPECT_EQ(colors(), dressed);
}

TEST_F(ErrandViewsTest, TheGuideHoldsTheClockOnlyWhileItIsOnScreen) {
    Follow(Spawn(RequestOfImpact(1)));
    Utils::Timer& clock = stage->flow->clock;
    DecisionSupportUI& guide = *game().GetActiveDecisionSupportUI();

    // Stopped by the test and not by the guide. If the guide opened now, closing it would start a
    // clock that it had not stopped.
    clock.Stop();
    stage->TapWidget("Guide");
    EXPECT_FALSE(guide.isOpen() || clock.active) << "something else holds the clock";
    clock.Start();
    stage->Step(1);

    stage->TapWidget("Guide");
    stage->TapWidget("Guide");
    EXPECT_TRUE(guide.isOpen()) << "the second tap came too soon";
    EXPECT_FALSE(clock.active);
    stage->Step(1);
    Inspect("guide");

    // Hiding the view closes the guide as well, and the clock must run again, or the game would
    // stand still with nothing open.
    first().Hide();
    EXPECT_FALSE(guide.isOpen());
    EXPECT_TRUE(clock.active);
}

TEST_F(ErrandViewsTest, AHintLastsAsLongAsItsRequest) {
    // Closes and reopens the guide and picks a building, so that the list of duties is written
    // anew. A duty ruled out by the hint is marked with a cross, which is what the search looks
    // for.
    const auto isHinting = [&] {
        DecisionSupportUI& guide = *game().GetActiveDecisionSupportUI();
        guide.Close();
        guide.Open();
        InspectBuilding(ServiceType::safetyAMB);
        stage->Step(1);
        return Text(first(), "Duties").find("× ") != std::string::npos;
    };
    Follow(Spawn(RequestOfImpact(2)));
    EXPECT_FALSE(isHinting());
    Inspect("duties");
    stage->TapWidget("Hint");
    EXPECT_TRUE(isHinting());
    // The hint can be used once for a request, and the button comes back with the next one.
    EXPECT_FALSE(Part<Button>(first(), "Hint").interactable());
    EXPECT_THAT(Text(first(), "Duties"), Not(HasSubstr("<u>"))) << "a styled link would stand out from a greyed duty";
    Inspect("hint");

    first().Hide();
    Follow(Spawn(RequestOfImpact(3)));
    EXPECT_FALSE(isHinting());
    EXPECT_TRUE(Part<Button>(first(), "Hint").interactable());
}

TEST_F(ErrandViewsTest, TheCalloutPausesForAConversationAndEndsWithTheGuide) {
    Resident& resident = Spawn(RequestOfImpact(1));
    Follow(resident);
    DecisionSupportUI& guide = *game().GetActiveDecisionSupportUI();
    const auto isShaking = [] { return Part<Animator>(first(), "Guide").GetBool("guideCallout"); };

    guide.Callout();
    // A conversation only pauses the shaking, so ResumeCallout() brings it back. After Open()
    // there is nothing left to resume.
    game().map().onTalkToResident.Raise(resident);
    EXPECT_FALSE(isShaking());
    guide.ResumeCallout();
    EXPECT_TRUE(isShaking());
    guide.Open();
    guide.ResumeCallout();
    EXPECT_FALSE(isShaking());
}

TEST_F(ErrandViewsTest, ADepartmentJudgesWhatItIsHanded) {
    const struct {
        int impact;
        bool isRightPlace;
        int spareFunds;
        std::vector<std::string> events;
        const char* speech;
    } cases[] = {
        {2, true, 0, {"fulfilled"}, "Department_AssignPopular_"},
        {-2, true, 0, {"fulfilled"}, "Department_AssignUnpopular"},
        {2, false, 0, {"mismatched"}, "Department_AssignWrongDept"},
        {2, true, -1, {}, "Department_AssignCantAfford"},
    };
    for (const auto& [impact, isRightPlace, spareFunds, events, speech] : cases) {
        const ContentRequest& request = RequestOfImpact(impact);
        Resident& resident = Spawn(request);
        // Sets the funds to the exact price, or to one less. The last case is in the right
        // department but one short, so it must raise no event.
        session().funds = resident.requestCost() + spareFunds;
        office().Show(isRightPlace ? request.service : OtherThan(request.service), resident);
        stage->TapWidget("Assign");
        stage->Step(1.6f);
        // Looks at the key and not the text, so the wording may change. The key for popular
        // requests goes on after the underscore, hence a substring.
        EXPECT_THAT(Part<LocalizedText>(office(), "Speech").Key().ToString(), HasSubstr(speech));
        Inspect(speech);
        // The visit is finished before the events are read, so that one raised late in the
        // hand-over is included.
        LeaveOffice();
        EXPECT_EQ(TakeEvents(), events) << speech;
    }
}

TEST_F(ErrandViewsTest, LeavingWaitsForTheHandOver) {
    const ContentCrisis& crisis = *game().content.GetCrisis(CrisisType::Wildfire);
    session().funds = crisis.cost;
    for (const auto& [service, event] :
         {std::pair(crisis.service, "resolved"), {OtherThan(crisis.service), "mishandled"}}) {
        office().Show(service, crisis);
        stage->Step(1);
        Inspect(std::string("office-") + event);
        stage->TapWidget("Assign");
        // Leaves straight after Assign without a step in between. The office must stay until the
        // outcome has been reported, or it would be lost.
        LeaveOffice();
        EXPECT_THAT(TakeEvents(), ElementsAre(event));
    }
}

TEST_F(ErrandViewsTest, AnUnknownDepartmentIsAnErrorThatEndsTheVisit) {
    // A department of the QS edition, which the AMB game does not have.
    office().Show(ServiceType::emergencyQS);
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("emergencyQS")));
    EXPECT_EQ(office().node().GetComponentInChildren<NpcPortrait>()->GetNPCVoSuffix(), "");
    // Nobody taps Leave here, so the view has to close by itself.
    EXPECT_TRUE(stage->StepUntil([] { return !office().isShown(); }));
}

TEST_F(ErrandViewsTest, ADoubleInTheOfficeWearsWhatItsModelWearsNowOrStaysHidden) {
    const auto isDressed = [](const char* mount) {
        // Dressed means a full set of parts on a figure that is switched on. Half a set or a
        // hidden figure does not count.
        const UIActor& figure = Part<FigureMount>(office(), mount).figure();
        return figure.mountedParts().size() == Actor::PART_COUNT && figure.animator().node().activeSelf();
    };
    const ContentRequest& request = RequestOfImpact(1);
    // Taken straight from the factory and not through Spawn(), so it wears no parts, and its
    // request and cost must be set by hand.
    Resident& undressed = *Handle<Resident>(game().actorFactory().GetResident());
    undressed.SetRequest(request.id, request.minCost);
    office().Show(request.service, undressed);
    stage->Frames();
    EXPECT_TRUE(isDressed("Visitors/Player"));
    EXPECT_FALSE(isDressed("Visitors/Resident"));
    LeaveOffice();

    // As when a save names a part that the content lacks: the official then wears nothing.
    game().map().player().UpdateParts(session().headId, "NoSuchTorso", session().legId);
    office().Show(ServiceType::worksAMB);
    stage->Frames();
    EXPECT_FALSE(isDressed("Visitors/Player")) << "nor in what the official wore before";
    LeaveOffice();
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("wears no whole set of parts")));
}

TEST_F(ErrandViewsTest, TheCrisisCardFoldsIntoATimer) {
    card().Show(*game().content.GetCrisis(CrisisType::Earthquake));
    EXPECT_EQ(Text(card(), "Cost"), Game::ParseCost(game().content.GetCrisis(CrisisType::Earthquake)->cost, true));
    stage->TapWidget("Continue");
    // A second click while the card is folding. The final check allows for one "minimize" only.
    Part<Button>(card(), "Continue").onClick.Raise();
    // The fill is one minus the elapsed share, kept between 0 and 1: -1 gives 1, 2 gives 0 and
    // 0.25 gives 0.75.
    for (const auto& [elapsed, fill] : {std::pair(-1.0f, 1.0f), {2.0f, 0.0f}, {0.25f, 0.75f}}) {
        card().SetTime(elapsed);
        EXPECT_EQ(Part<Image>(card(), "Timer/Fill").fillAmount(), fill);
    }
    stage->Step(1);
    Inspect("crisis-tab");
    stage->TapWidget("Maximize");
    EXPECT_THAT(TakeEvents(), ElementsAre("minimize", "maximize"));
}

TEST_F(ErrandViewsTest, EveryRequestFitsItsCardOnANarrowScreen) {
    stage->Resize({1024, 768});
    Resident& resident = Spawn(RequestOfImpact(1));
    for (const char* language : {"en", "es"}) {
        UseLanguage(language);
        for (const ContentRequest& request : game().content.GetRequests()) {
            // Uses the highest cost, so that the price takes up the most room it can.
            resident.SetRequest(request.id, request.maxCost);
            first().Show(resident);
            stage->Frames();
            EXPECT_THAT(ListOverflowingLabels(), IsEmpty()) << request.id;
        }
    }
}

TEST_F(ErrandViewsTest, EveryDepartmentAndCrisisOfBothEditionsFits) {
    for (const std::string edition : {"AMB", "QS"}) {
        Open(edition);
        LoadAll();
        Resident& resident = Spawn(Longest(&ContentRequest::descriptionKey));
        Follow(resident);
        // The open guide is part of the test: each building inspected below puts that department's
        // duties into it.
        game().GetActiveDecisionSupportUI()->Open();
        // Includes inactive buildings, since only some of the departments stand on the map in a
        // given game.
        for (Building* building : game().map().node().GetComponentsInChildren<Building>(Search::IncludeInactive)) {
            const ServiceType service = building->service();
            game().map().onBuildingInspect.Raise(*building);
            office().Show(service, resident);
            stage->Step(0.6f);
            Inspect("room-" + std::string(EnumName(service)));
            office().Hide();
        }
        for (const auto& [type, name] : EnumMembers<CrisisType>()) {
            const ContentCrisis* crisis = game().content.GetCrisis(type);
            // The content need not have a crisis for each type, so such a type is passed over.
            if (!crisis) continue;
            card().Show(*crisis);
            stage->Step(0.4f);
            Inspect("crisis-" + std::string(name));
            card().Hide();
        }
    }
}

}  // namespace

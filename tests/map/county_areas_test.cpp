/*
 * Checks the areas that can be bought: their sale cards, the townships that grow with the
 * population, the plots with their structures and the perk tooltip. Tests reach into an area by
 * its index and a node path, and set funds and population to exact values to hit a limit
 * precisely. Cards and townships change with an animation, so a test lets time run before it looks
 * at the result. The edition tests repeat the check of the road network for both editions.
 */
#include <set>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "map/buildings/structure_tooltip.h"
#include "support/county_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class CountyAreasTest : public CountyTest {
protected:
    Expansion& area(int index) { return *map().expansions().at(index); }
    Node& Within(int index, std::string_view path) { return *Handle<Node>(area(index).node().Find(path)); }
    // ChangeFunds takes a difference, so the present funds are subtracted: with 300 in hand,
    // SetFunds(100) changes them by -200.
    void SetFunds(int funds) { game().ChangeFunds(funds - session().funds, {}); }
    void SetPopulation(int population) { game().ChangePopulation(population - session().population, false, {}); }

    void TapToBuy(int index) {
        TapWidget(Within(index, "Sign"));
        // The card needs time to open before its button can be tapped.
        RunFor(0.5f);
        TapWidget(Within(index, "Buy"));
    }

    /// The names of the township's pictures that are on show.
    std::vector<std::string> Pictures(int index) {
        std::vector<std::string> names;
        for (const Node* picture : Within(index, "Township").children()) {
            // Looks at the whole hierarchy, so the list is also empty when the township or the
            // area itself is hidden.
            if (picture->activeInHierarchy()) names.push_back(picture->name);
        }
        return names;
    }

    /// Buys the first area, with its township a long way from growing.
    void BuyAHamlet() {
        map().UnlockExpansion(0);
        // Set after the purchase, because buying an area fills in thresholds of its own.
        session().GetTownship(0, 0).threshold1 = 50000;
        session().GetTownship(0, 0).threshold2 = 60000;
        // Has the stage worked out again from the thresholds just written.
        map().UpdateTownshipGrowth(false);
    }
};

TEST_F(CountyAreasTest, EveryAreaCanBeBoughtWithExactlyItsCostAndNoLess) {
    const int unit = game().settings().townshipPopThresholdUnit;
    int spent = 0;
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(area(index).node().name);
        // One short of the price, so the tap on Buy must be refused.
        SetFunds(area(index).cost() - 1);
        TapToBuy(index);
        EXPECT_FALSE(session().GetExpansion(index).isPurchased);

        SetFunds(area(index).cost());
        Frames(2);
        EXPECT_EQ(Within(index, "Mark").GetComponent<Image>()->sprite()->name(), "map/marker/forSale");
        // Read before the purchase, which adds the area's own people at once.
        const int population = session().population;
        // The card is still open from the refused attempt, so the sign is not tapped again.
        TapWidget(Within(index, "Buy"));
        spent += area(index).cost();

        EXPECT_TRUE(session().GetExpansion(index).isPurchased);
        EXPECT_EQ(session().funds, 0);
        EXPECT_EQ(session().population, population + area(index).population);
        // The year adds up what all areas so far have cost, hence the running total. The money
        // moved by SetFunds must not show up in it.
        EXPECT_EQ(session().GetYear(0).onetimeExpenses, spent);
        EXPECT_FALSE(Within(index, "Sign").activeInHierarchy());
        EXPECT_FALSE(player().path) << "a tap on a widget reached the map";
        RunFor(2);
        EXPECT_EQ(Pictures(index).size(), 1);
        // Thresholds rise with the index: 2 and 8 units for the first area, 7 and 13 for the last.
        EXPECT_EQ(session().GetTownship(index, 0).threshold1, unit * (index + 2));
        EXPECT_EQ(session().GetTownship(index, 0).threshold2, unit * (index + 8));
    }
}

TEST_F(CountyAreasTest, OneSaleCardIsOpenAtATimeAndATapElsewhereClosesIt) {
    TapWidget(Within(0, "Sign"));
    // Opening the second card has to close the first without a tap on it.
    TapWidget(Within(3, "Sign"));
    RunFor(0.5f);
    EXPECT_FALSE(Within(0, "Buy").activeInHierarchy());
    EXPECT_TRUE(Within(3, "Buy").activeInHierarchy());
    Tap(Find("At_-75_225"));
    RunFor(0.5f);
    EXPECT_FALSE(Within(3, "Buy").activeInHierarchy());
}

TEST_F(CountyAreasTest, ACardThatWasHiddenWhileOpenComesBackClosedAndStillForSale) {
    SetFunds(area(0).cost());
    TapWidget(Within(0, "Sign"));
    map().HideExpansionPurchase();
    map().ShowExpansionPurchase();
    Frames(2);
    EXPECT_EQ(Within(0, "Mark").GetComponent<Image>()->sprite()->name(), "map/marker/forSale");
    EXPECT_FALSE(Within(0, "Buy").activeInHierarchy());
    // One tap must be enough. If the card still thought it was open, this tap would close it
    // instead.
    TapWidget(Within(0, "Sign"));
    RunFor(0.5f);
    EXPECT_TRUE(Within(0, "Buy").activeInHierarchy());
}

class CountyAreasEditionTest : public CountyAreasTest, public testing::WithParamInterface<const char*> {
protected:
    // The base fixture is ready by now, so this opens the edition on top of it.
    CountyAreasEditionTest() { Open(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Editions, CountyAreasEditionTest, testing::Values("AMB", "QS"));

TEST_P(CountyAreasEditionTest, EveryActiveWaypointIsReachableWhateverHasBeenBought) {
    ASSERT_EQ(map().expansions().size(), 6);
    auto& graph = map().waypointManager();
    Waypoint* start = graph.GetWaypointByName("Start");
    std::set<size_t> sizes;
    // Each bit of the number stands for one area, which gives 64 combinations. With 5, binary 101,
    // areas 0 and 2 are shown and the others hidden.
    for (int bought = 0; bought < 1 << 6; ++bought) {
        for (int index = 0; index < 6; ++index) bought >> index & 1 ? area(index).Show(false) : area(index).Hide();
        const auto active = graph.GetWaypointsWithFlags({});
        sizes.insert(active.size());
        for (Waypoint* waypoint : active) {
            // Both directions are tried, since a one-way connection could let a walker in but not
            // out again.
            ASSERT_TRUE(graph.FindPath(start, waypoint) && graph.FindPath(waypoint, start))
                << waypoint->node().name << " with the areas " << bought;
        }
    }
    // Guards against a test that proves nothing: if areas added no waypoints, there would be a
    // single size. The largest must be the full graph, reached with all areas shown.
    EXPECT_GT(sizes.size(), 6);
    EXPECT_EQ(*sizes.rbegin(), graph.waypoints().size());
}

TEST_F(CountyAreasTest, ATownshipFollowsThePopulationBothWays) {
    BuyAHamlet();
    // A threshold belongs to the higher stage, so 49999 is still a Hamlet and 50000 a Village. The
    // last step falls from Town to Hamlet, past the stage between.
    const std::pair<int, const char*> steps[] = {
        {49999, "Hamlet"}, {50000, "Village"}, {59999, "Village"}, {60000, "Town"}, {20000, "Hamlet"}};
    for (const auto& [population, picture] : steps) {
        SetPopulation(population);
        RunFor(2);
        EXPECT_THAT(Pictures(0), ElementsAre(picture)) << population;
        // Full height shows that the change has played to its end.
        EXPECT_EQ(Within(0, picture).localScale().y, 1);
    }
}

TEST_F(CountyAreasTest, ChangesThatOvertakeEachOtherEndOnTheLastStage) {
    BuyAHamlet();
    // The second change comes 1, 10 or 20 frames after the first, to catch the animation at
    // different points.
    for (int frames : {1, 10, 20}) {
        for (const auto& [population, picture] : {std::pair{60000, "Town"}, std::pair{20000, "Hamlet"}}) {
            // Puts the township back to a Hamlet first, so each round starts from the same stage.
            SetPopulation(20000);
            RunFor(2);
            SetPopulation(50000);
            Frames(frames);
            SetPopulation(population);
            RunFor(2);
            EXPECT_THAT(Pictures(0), ElementsAre(picture)) << frames;
        }
    }
}

TEST_F(CountyAreasTest, GrowthOutOfSightIsPlayedASecondAfterTheMapReturns) {
    BuyAHamlet();
    map().Hide();
    SetPopulation(60000);
    map().Show();
    // Just short of the second, when the old stage must still be on show.
    RunFor(0.9f);
    EXPECT_THAT(Pictures(0), ElementsAre("Hamlet"));
    RunFor(2);
    EXPECT_THAT(Pictures(0), ElementsAre("Town"));
}

TEST_F(CountyAreasTest, AContinuedGameGetsItsTownshipsBackAfterAReset) {
    BuyAHamlet();
    // Gives the reset something to clear: the stadium must not come back with the area.
    area(0).SetStructure(StructureType::Stadium, false);
    map().Reset();
    EXPECT_THAT(Pictures(0), IsEmpty());

    area(0).Show(false);
    map().Show();
    EXPECT_THAT(Pictures(0), ElementsAre("Hamlet"));
    EXPECT_FALSE(Within(0, "Stadium").activeSelf());
}

TEST_F(CountyAreasTest, APlotAnswersTapsOnceBoughtAndShowsWhatIsBuilt) {
    int taps = 0;
    map().onClickStructure.Add(this, [&] { ++taps; });
    // With the sale signs out of the way the tap falls on the plot itself, so no answer means that
    // the plot is not bought yet.
    map().HideExpansionPurchase();
    Tap(Within(2, "Plot"));
    EXPECT_EQ(taps, 0);

    map().UnlockExpansion(2);
    RunFor(1);
    Tap(Within(2, "Plot"));
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(Within(2, "Marker/Pin").activeInHierarchy());

    // The structures follow one another without a reset, so each must replace the picture of the
    // one before. Its enum name is also the name of its sprite.
    for (const auto& structure : EnumMembers<StructureType>().subspan(1)) {
        game().onStructureBuilt.Raise(2, structure.value);
        RunFor(1);
        const auto shown = Within(2, "Pictures").GetComponentsInChildren<SpriteRenderer>();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0]->sprite()->name(), "map/structure/" + std::string(structure.name));
        EXPECT_FALSE(Within(2, "Marker/Pin").activeInHierarchy());
    }
}

TEST_F(CountyAreasTest, APerkTooltipKeepsItsAmountInAnotherLanguage) {
    map().UnlockExpansion(0);
    auto& tooltip = *area(0).node().GetComponentInChildren<StructureTooltip>();
    const Label& line = *Within(0, "PerkText").GetComponent<Label>();

    tooltip.Show("Service_Works_Tooltip", 40, StructureTooltip::PerkType::Population);
    RunFor(0.5f);
    EXPECT_THAT(line.text(), HasSubstr("+40"));
    tooltip.Show("Service_Works_Tooltip", 2500, StructureTooltip::PerkType::Money);
    const std::string english = line.text();
    EXPECT_THAT(english, HasSubstr("+$2,500"));
    UseLanguage("es");
    // The line is built again with the same amount, written the way the new language writes money,
    // so the tooltip has to remember the number and not just the text.
    EXPECT_THAT(line.text(), HasSubstr("+" + Game::ParseCost(2500, true)));
    EXPECT_NE(line.text(), english);

    // Approval gets no amount line, so the line left from the money perk has to disappear.
    tooltip.Show("Service_Works_Tooltip", 3, StructureTooltip::PerkType::Approval);
    EXPECT_FALSE(line.node().activeInHierarchy());
}

}  // namespace

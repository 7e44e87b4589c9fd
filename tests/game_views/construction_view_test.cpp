/*
 * Tests the view in which the player leafs through structures and accepts one or cancels. Each
 * test hands Show() a list, taps the buttons by name and reads the state of the widgets from the
 * stage. What the view reports goes into one list of answers, so that number and order can be
 * checked together.
 */
#include "game_views/construction/construction_view.h"

#include "engine/util/enum_names.h"
#include "support/staged_game_test.h"

namespace {

class ConstructionViewTest : public StagedGameTest {
protected:
    ConstructionViewTest() {
        Load<ConstructionView>();
        view().onAcceptClick.Add(this, [this](const ContentConstruction& chosen) { answers.push_back(chosen.id); });
        view().onCancelClick.Add(this, [this] { answers.push_back("cancel"); });
    }

    static ConstructionView& view() { return ViewManager::instance->View<ConstructionView>(); }
    bool CanTap(std::string_view path) { return stage->FindWidget(path).value().enabled; }
    // A widget that is not on screen reads as empty, which lets a test expect a missing perk.
    // CanTap() has no such fallback and needs the widget to be there.
    std::string Text(std::string_view path) {
        const auto widget = stage->FindWidget(path);
        return widget ? widget->text : "";
    }

    std::vector<std::string> answers;
};

TEST_F(ConstructionViewTest, PagesThroughEveryStructureWithItsOwnPicture) {
    std::vector<const ContentConstruction*> all;
    for (const ContentConstruction& construction : game().content.GetConstructions()) all.push_back(&construction);
    view().Show(all);
    for (const ContentConstruction* construction : all) {
        // Show() already presents the first structure, so only the later ones need a tap.
        if (construction != all.front()) stage->TapWidget("Next");
        stage->Step(0.4f);
        EXPECT_EQ(CanTap("Previous"), construction != all.front());
        EXPECT_EQ(CanTap("Next"), construction != all.back());
        for (const Node* model : view().node().Find("Model")->children()) {
            EXPECT_EQ(model->activeSelf(), model->name == EnumName(construction->structure));
        }
        Inspect("construction-" + construction->id);
    }
}

TEST_F(ConstructionViewTest, ShowsTheFirstTwoPerksAtMost) {
    ContentConstruction generous = *game().content.GetConstruction("airport");
    generous.monthlyPopulation = 1200;
    generous.monthlyFunds = 6500;
    generous.approval = 4;
    ContentConstruction modest = generous;
    // With its first two gains gone, the approval is the only perk left and has to move up to the
    // first line. In the other structure it comes third and is not shown.
    modest.monthlyPopulation = modest.monthlyFunds = 0;

    view().Show({&generous, &modest});
    stage->Step(0.4f);
    EXPECT_EQ(Text("Perk1/Text"), "+1,200 residents a month");
    // The switch happens while the view is open, so the lines must be rewritten without another
    // Show().
    UseLanguage("es");
    EXPECT_EQ(Text("Perk2/Text"), "+$6 500 al mes");
    stage->TapWidget("Next");
    EXPECT_EQ(Text("Perk1/Text"), "+4% de aprobación");
    EXPECT_EQ(Text("Perk2/Text"), "");
}

TEST_F(ConstructionViewTest, AcceptsOnlyWhatTheFundsCover) {
    const ContentConstruction* garden = game().content.GetConstruction("garden");
    // Exactly the price, the least that must be enough.
    session().funds = garden->cost;
    view().Show({game().content.GetConstruction("airport"), garden});
    stage->Step(0.4f);
    EXPECT_FALSE(CanTap("Accept"));
    EXPECT_TRUE(stage->FindWidget("Not enough funds"));

    stage->TapWidget("Next");
    stage->Step(0.2f);
    EXPECT_FALSE(stage->FindWidget("Not enough funds"));
    stage->TapWidget("Accept");
    // One short of the price now, so the second tap on Accept must add no answer. The list ends as
    // garden once, then cancel.
    --session().funds;
    stage->TapWidget("Accept");
    stage->TapWidget("Cancel");
    EXPECT_THAT(answers, testing::ElementsAre("garden", "cancel"));
}

}  // namespace

/*
 * Plays through the wizard that sets up a new game, from the county's name to the confirmation.
 * ShowWizard() loads the view and attaches handlers that copy each choice into the session and
 * note it in a list, so the tests can compare what was on screen, what was reported and in which
 * order. The wizard borrows actor parts from the factory's pool, and two tests check in what state
 * they come back.
 */
#include "game_views/creation/creation_view.h"

#include <set>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/input_field.h"
#include "engine/util/utf8.h"
#include "framework/macros/macro_manager.h"
#include "game_views/creation/creation_building.h"
#include "game_views/help/help_view.h"
#include "support/staged_game_test.h"

using testing::Each;
using testing::ElementsAre;
using testing::Property;

namespace {

class Creation : public StagedGameTest {
protected:
    // Can be called again after Open(): it takes a fresh handle, empties the notes and attaches
    // its handlers before Show(), so that no report is missed.
    void ShowWizard() {
        Load<CreationView>();
        wizard = &ViewManager::View<CreationView>();
        heard.clear();
        wizard->onNameSelected.Add(this, [this](const std::string& name, CountyType type) {
            heard.push_back("name");
            game().SetCountyName(name, type);
        });
        wizard->onCharacterSelected.Add(this, [this](const std::string& head, const std::string& torso, const auto&) {
            heard.push_back("character");
            session().headId = head;
            session().torsoId = torso;
        });
        wizard->onTitleSelected.Add(this, [this](TitleType title) {
            heard.push_back("title");
            session().title = title;
        });
        wizard->onServiceSelected.Add(this, [this](ServiceType service) {
            heard.push_back("service");
            session().service = service;
            game().map().SetService(service);
        });
        wizard->onHide.Add(this, [this](BaseView&) { heard.push_back("hidden"); });
        wizard->onConfirmation.Add(this, [this] { heard.push_back("confirmed"); });
        wizard->Show();
        stage->Step(0.5f);
    }

    /// An impatient player's: the second tap lands while the panel is leaving.
    void Continue() {
        // The place is looked up once, before the first tap. The second tap goes to the same spot
        // whatever is there by then, and must not be taken as an answer to the next panel.
        const Vec2 place = stage->FindWidget("Continue")->rect.center();
        stage->Tap(place);
        stage->Tap(place);
        stage->Step(2.5f);
    }

    InputField& field() { return *wizard->node().GetComponentInChildren<InputField>(); }
    std::string TextOf(const char* widget) { return stage->FindWidget(widget)->text; }
    // The parts lying unused in the pool. Taken before and after the wizard, the two counts differ
    // if a part was not given back.
    static size_t FreeParts() { return game().actorFactory().GetPartsByType<ActorPart>().size(); }

    Handle<CreationView> wizard;
    std::vector<std::string> heard;
};

TEST_F(Creation, ReportsWhatWasShownOnceAndInOrder) {
    for (const std::string edition : {"AMB", "QS"}) {
        Open(edition);
        const size_t freeParts = FreeParts();
        ShowWizard();
        Inspect("wizard-empty");
        stage->TapWidget("Field");
        // Spaces at the ends are dropped, the ñ must be capitalised too, and the tag has to appear
        // as plain letters instead of making the label bold.
        stage->Type(" Peña <b>lta ");
        stage->TapWidget("CountyType/Previous");
        EXPECT_EQ(TextOf("FinalName"), "PEÑA <B>LTA BOROUGH");
        Inspect("wizard-name");
        Continue();
        EXPECT_EQ(session().countyName, "PEÑA <B>LTA");
        EXPECT_EQ(session().countyType, CountyType::Borough);

        for (int head = 0; head < 20; ++head) stage->TapWidget("Face/Next");
        for (int body = 0; body < 8; ++body) stage->TapWidget("Outfit/Previous");
        Inspect("wizard-character");
        Continue();
        // The gender is read from whichever head the taps arrived at. The outfit and the gender
        // used in texts must follow it.
        const bool female = session().headId.starts_with("Female");
        EXPECT_EQ(session().torsoId.starts_with("Female"), female);
        EXPECT_EQ(MacroManager::Instance->globalGender == Varnel::Gender::Female, female);

        for (size_t title = 0; title < Game::GameVersion().titleTypeSelection.size(); ++title) {
            stage->TapWidget("Titles/Next");
            Inspect("wizard-title");
        }
        // Read before Continue() from the panel, then compared with the title that reached the
        // session.
        const std::string title = TextOf("Choice");
        Continue();
        EXPECT_EQ(Localize("TitleFull_" + std::string(EnumName(session().title))), title);

        // Keeps the department of the building seen last, which is the one Continue() must report.
        ServiceType pictured = ServiceType::NONE;
        for (size_t service = 0; service < game().centerServices().size(); ++service) {
            stage->TapWidget("Services/Next");
            stage->Step(0.3f);
            Inspect("wizard-service-" + edition);
            const auto buildings = wizard->node().GetComponentsInChildren<CreationBuilding>();
            // The former building must be gone by now, and the check also guards the access to the
            // first element below.
            ASSERT_EQ(buildings.size(), 1u);
            pictured = buildings[0]->service();
            EXPECT_EQ(TextOf("Choice"), Localize(game().content.GetService(pictured)->deptNameKey));
        }
        Continue();
        EXPECT_EQ(session().service, pictured);
        Inspect("wizard-confirmation");
        Continue();
        // Each step is noted once although Continue() taps twice, and the wizard is hidden before
        // the confirmation is reported.
        EXPECT_THAT(heard, ElementsAre("name", "character", "title", "service", "hidden", "confirmed"));
        EXPECT_EQ(FreeParts(), freeParts);
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    }
}

TEST_F(Creation, ANameIsNeitherBlankNorTooLongForItsLabels) {
    ShowWizard();
    stage->TapWidget("Field");
    stage->Type("  ");
    EXPECT_FALSE(stage->FindWidget("Continue")->enabled);
    // Clears the two spaces, so that the letters alone reach the limit: 30 are typed, 16 are kept.
    field().SetText("");
    stage->Type(std::string(30, 'w'));
    EXPECT_EQ(field().text(), std::string(16, 'W'));
    // One round for each panel: name, character, title, service and confirmation.
    for (int panel = 0; panel < 5; ++panel) {
        Inspect("wizard-widest-" + std::to_string(panel));
        Continue();
    }
    EXPECT_FALSE(wizard->isShown());
}

TEST_F(Creation, RollsEveryNameOfAThemeWholeAndNeverTwiceRunning) {
    ShowWizard();
    const auto& themes = game().content.GetPresetNamesCategories();
    // A theme is recognised by its translated label on screen, so the test need not know which one
    // a tap on Next leads to.
    const auto isShown = [&](const LocalizationKey& theme) { return stage->FindWidget(Localize(theme)).has_value(); };
    for (size_t i = 0; i < themes.size(); ++i) {
        stage->TapWidget("Category/Next");
        const auto theme = std::find_if(themes.begin(), themes.end(), isShown);
        ASSERT_NE(theme, themes.end());
        const auto presets = game().content.GetPresetNames(*theme);
        std::set<std::string> listed, rolled;
        for (const ContentPresetName& preset : presets) listed.insert(Utf8::ToUpper(preset.text));

        // Choosing a theme puts its first name into the field, so the first roll must already
        // differ from that one.
        std::string last = Utf8::ToUpper(presets.front().text);
        const Vec2 dice = stage->FindWidget("Random")->rect.center();
        // Rolling is random, so it goes on until each listed name has come up, with 300 as the
        // limit. A name cut short would not be in the list, and the two sets could then never be
        // equal.
        for (int roll = 0; roll < 300 && rolled != listed; ++roll) {
            stage->Tap(dice);
            // exchange() stores the new name and returns the one before it, so two neighbouring
            // rolls are compared.
            EXPECT_NE(std::exchange(last, field().text()), field().text());
            rolled.insert(last);
        }
        EXPECT_EQ(rolled, listed);
    }
}

TEST_F(Creation, AnEditionWithOneTypeAndOneTitleOffersNoChoiceOfThem) {
    // The edition is changed in place, and before ShowWizard(), so that the wizard is built from
    // the shorter lists.
    auto& edition = const_cast<VersionConfig&>(Game::GameVersion());
    edition.countyTypeSelection = {CountyType::Parish};
    edition.titleTypeSelection = {TitleType::Judge};
    ShowWizard();
    EXPECT_FALSE(stage->FindWidget("CountyType/Next"));
    stage->TapWidget("Random");
    // Four panels and not five: the single title is reported straight after the name, without a
    // panel of its own. The roll before this supplies the name, as Continue stays disabled while
    // it is blank.
    for (int panel = 0; panel < 4; ++panel) Continue();
    EXPECT_THAT(heard, ElementsAre("name", "title", "character", "service", "hidden", "confirmed"));
    EXPECT_EQ(session().countyType, CountyType::Parish);
    EXPECT_EQ(session().title, TitleType::Judge);
}

TEST_F(Creation, RollingWithTooFewPresetNamesIsHarmless) {
    for (const auto& themes : {std::vector<LocalizationKey>{"Creation/Continue"}, {}}) {
        Open("AMB");
        // One theme at first, then none. The list must be replaced after Open() and before the
        // wizard appears.
        const_cast<std::vector<LocalizationKey>&>(game().content.GetPresetNamesCategories()) = themes;
        ShowWizard();
        field().SetText("Mine");
        for (const char* button : {"Random", "Category/Next", "Random"}) stage->TapWidget(button);
        EXPECT_EQ(field().text(), "MINE");
    }
}

TEST_F(Creation, PartsHiddenForTheHelpBookGoBackToThePoolVisible) {
    Load<HelpView>(Game::CANVAS_PERSISTENT);
    ShowWizard();
    // The pointers are used again after Hide(), when the parts are back in the pool. If they were
    // still disabled there, whoever borrowed them next would get an invisible figure.
    const auto sprites = wizard->node().GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive);
    ASSERT_FALSE(sprites.empty());
    ViewManager::View<HelpView>().Show();
    EXPECT_THAT(sprites, Each(Property(&SpriteRenderer::enabled, false)));
    wizard->Hide();
    EXPECT_THAT(sprites, Each(Property(&SpriteRenderer::enabled, true)));
}

}  // namespace

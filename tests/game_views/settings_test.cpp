/*
 * Checks that the settings panel, the saved settings of the session and what is in effect
 * (volumes, language, glossary links) stay in agreement. A change can start at any of these ends:
 * a control is moved, a saved game is loaded, a new game begins, or the language or volume is set
 * from outside. The tests therefore change one end and read the others. The overlay is loaded and
 * shown before the panel is opened, and opening or closing the panel needs a step for its
 * animation.
 */
#include "engine/data/template.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/audio/sound_manager.h"
#include "framework/glossary/glossary_manager.h"
#include "game_views/overlay/overlay_view.h"
#include "support/staged_game_test.h"

namespace {

class SettingsTest : public StagedGameTest {
protected:
    /// Music, effects and voice.
    using Levels = std::array<int, 3>;

    void LoadOverlay() {
        Load<OverlayView>(Game::CANVAS_PERSISTENT);
        overlay().Show();
    }
    void OpenPanel() {
        stage->TapWidget("Front/Settings");
        stage->Step(0.4f);
    }

    static OverlayView& overlay() { return ViewManager::View<OverlayView>(); }
    template <class T>
    static T& Control(std::string_view name) {
        return *overlay().node().Find(name)->GetComponent<T>();
    }
    // Rounds to whole percent, so a volume of 0.4 compares equal to a slider at 40 without float
    // error.
    static Levels Heard() {
        const auto level = [](SoundChannel channel) { return RoundToInt(SoundManager::GetVolume(channel) * 100); };
        return {level(SoundChannel::BG), level(SoundChannel::SFX), level(SoundChannel::VOICE)};
    }
    static std::string Language() { return LanguageManager::Instance->Current().languageCode().ToString(); }
};

TEST_F(SettingsTest, MuteTheMasterSwitchAndTheSlidersAgreeWithWhatIsHeard) {
    LoadOverlay();
    OpenPanel();
    Control<Slider>("MusicVolume").SetValue(40);
    EXPECT_EQ(Heard(), (Levels{40, 100, 100}));
    Inspect("settings");

    stage->TapWidget("Sound");
    // Moved while everything is muted: nothing may be heard yet, but the 70 has to be kept and
    // appear once the sound returns.
    Control<Slider>("VoiceVolume").SetValue(70);
    EXPECT_EQ(Heard(), (Levels{0, 0, 0}));
    EXPECT_TRUE(session().muted);

    game().ToggleMute();
    EXPECT_EQ(Heard(), (Levels{40, 100, 70}));
    EXPECT_TRUE(Control<Toggle>("Sound").isOn());

    stage->TapWidget("Done");
    stage->Step(0.5f);
    // Muted again with the panel closed, so the switch has to show the new state when it is next
    // opened, even after a new game has begun.
    game().ToggleMute();
    game().StartNewGame(DifficultyType::Normal);
    OpenPanel();
    EXPECT_FALSE(Control<Toggle>("Sound").isOn());
    EXPECT_EQ(Heard(), (Levels{0, 0, 0}));
}

TEST_F(SettingsTest, AContinuedGamesSettingsTakeEffectEvenIfNoControlMoves) {
    LoadOverlay();
    session().SavedSettings = {.bgmVolume = 30, .languageCode = "es", .glossaryLinksEnabled = false};
    // On the second load the controls already stand at the saved values and send no change. The
    // volume and the links are reset first, so they come right only if the load applies them
    // itself.
    for (int load = 0; load < 2; ++load) {
        SoundManager::SetVolume(SoundChannel::BG, 1);
        GlossaryManager::Instance->SetLinksEnabled(true);
        game().onSaveGameLoaded.Raise();
        EXPECT_EQ(Heard(), (Levels{30, 100, 100}));
        EXPECT_EQ(Language(), "es");
        EXPECT_FALSE(GlossaryManager::Instance->LinksEnabled());
        EXPECT_TRUE(session().SavedSettings.isCustom);
    }

    // A mute in the saved session wins over its music volume of 30.
    session().muted = true;
    game().onSaveGameLoaded.Raise();
    EXPECT_EQ(Heard(), (Levels{0, 0, 0}));
    EXPECT_TRUE(session().muted);
}

TEST_F(SettingsTest, AFreshSessionTakesOnTheLanguageAndVolumesInUse) {
    UseLanguage("es");
    SoundManager::SetVolume(SoundChannel::BG, 0.25f);
    LoadOverlay();
    game().StartNewGame(DifficultyType::Normal);
    OpenPanel();
    EXPECT_EQ(Language(), "es");
    // The language toggle is on for Spanish and off for English.
    EXPECT_TRUE(Control<Toggle>("Language").isOn());
    EXPECT_EQ(Control<Slider>("MusicVolume").value(), 25);
    // There is no voice-over in Spanish, so its slider is locked until the language goes back to
    // English.
    EXPECT_FALSE(Control<Slider>("VoiceVolume").interactable());

    stage->TapWidget("Language");
    EXPECT_EQ(session().SavedSettings.languageCode, "en");
    EXPECT_TRUE(Control<Slider>("VoiceVolume").interactable());
}

TEST_F(SettingsTest, ANewGameRemembersALanguageChosenOutsideThePanel) {
    LoadOverlay();
    UseLanguage("es");
    // The panel has not been opened, so the new session must take the language from the manager
    // and not from a control.
    game().StartNewGame(DifficultyType::Normal);
    EXPECT_EQ(session().SavedSettings.languageCode, "es");
}

TEST_F(SettingsTest, TheLanguageButtonWrapsRoundAndTheGroupFollows) {
    Node& controls = Template::FromXml(R"(
        <Widget>
          <Button/>
          <ChangeLanguageButton languages="Languages/en Languages/es"/>
          <LanguageGroup languages="Languages/en Languages/es" language1Group="First" language2Group="Second"/>
          <Node name="First"/><Node name="Second"/>
        </Widget>)")
                         ->Instantiate();
    // Starting from English, the first click goes to "es" and the second wraps round the end of
    // the list to "en".
    for (const std::string code : {"es", "en"}) {
        controls.GetComponent<Button>()->onClick.Raise();
        EXPECT_EQ(Language(), code);
        // Comparing the whole struct shows that the button changes the language and leaves the
        // other settings at their defaults.
        EXPECT_EQ(session().SavedSettings, PMSavedSettings{.languageCode = code});
        EXPECT_EQ(controls.Find("First")->activeSelf(), code == "en");
        EXPECT_EQ(controls.Find("Second")->activeSelf(), code == "es");
    }
}

TEST_F(SettingsTest, TheHelpButtonIsUsableAgainAfterAVisitToTheTitle) {
    LoadOverlay();
    overlay().DisableHelpButton();
    overlay().HideHelpButton();
    // Showing the button again also undoes the earlier disabling, which hiding alone would
    // otherwise carry over.
    overlay().ShowHelpButton();
    EXPECT_TRUE(Control<Button>("Help").interactable());
}

TEST_F(SettingsTest, ThePanelClosesOnceHoweverItIsClosed) {
    LoadOverlay();
    int closings = 0;
    overlay().OnSettingsClosed.Add(this, [&] { ++closings; });

    OpenPanel();
    // The second click arrives with no frame in between, while the panel is still closing, and
    // must not count as another closing.
    for (int tap = 0; tap < 2; ++tap) Control<Button>("Front/Settings").onClick.Raise();
    stage->Step(0.5f);
    EXPECT_EQ(closings, 1);

    OpenPanel();
    stage->TapWidget("ExitToTitle");
    stage->Step(0.4f);
    Inspect("settings-exit");
    stage->TapWidget("No");
    EXPECT_EQ(stage->flow->exits, 0);
    stage->TapWidget("ExitToTitle");
    stage->TapWidget("Yes");
    // The panel was never closed by its own button here. Leaving by "Yes" and hiding the views
    // must together add exactly one closing, and the panel must not be open when the overlay
    // returns.
    ViewManager::instance->HideAllViews();
    overlay().Show();
    stage->Step(0.5f);
    EXPECT_EQ(stage->flow->exits, 1);
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(overlay().isSettingsOpen());
}

}  // namespace

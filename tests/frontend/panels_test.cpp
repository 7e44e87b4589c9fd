/*
 * Plays the panels of the Publisher scene as a user would and checks what reaches the screen, the
 * mixer and the saved game. Each test begins at an offline title, then taps widgets by name or
 * text and steps the player to let animations, downloads and scrolling run. A second launch within
 * a test reads the storage that the first one wrote. Panels are reached through UIDirectory, and
 * nodes built from XML join the same world as the scene.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/data/template.h"
#include "engine/platform/preferences.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/glossary/glossary_manager.h"
#include "frontend/panels/auto_scroll_rect.h"
#include "frontend/panels/loader.h"
#include "frontend/panels/settings_panel.h"
#include "frontend/panels/titlescreen.h"
#include "frontend/publisher_scene_test.h"
#include "frontend/voiceover/vo_source.h"
#include "support/folders.h"

using namespace Varnel;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PanelsTest : public PublisherSceneTest {
protected:
    PanelsTest() { LaunchOffline(); }

    template <class T>
    static T& Part(const std::string& path) {
        return *World::Get().Find(path)->GetComponent<T>();
    }
    static Node& Build(const std::string& xml) { return Template::FromXml(xml)->Instantiate(); }
    static float Decibels(const std::string& parameter) {
        return Resources::Load<AudioMixer>("Prefabs/publisher/Mixer")->GetFloat(parameter).value();
    }
};

TEST_F(PanelsTest, TheDirectoryKeepsTheFirstOfTwoNamesakesAndForgetsAnUnloadedScene) {
    UIDirectory& directory = *UIDirectory::Instance;
    UIRoot& first = directory.Get("Splash");
    std::vector<std::string> warnings;
    Log::onMessage.Add(this, [&](LogKind kind, const std::string& line) {
        if (kind == LogKind::Warning) warnings.push_back(line);
    });
    Resources::Get().AddFolder(TestPath("frontend/data"));
    World::Get().LoadSceneNow("ExtraPanels", LoadSceneMode::Additive);
    EXPECT_THAT(warnings, ElementsAre("UI with id Splash was already registered!"));
    EXPECT_FALSE(World::Get().Find("Namesake")->activeSelf());
    EXPECT_TRUE(directory.Exists("NeverShown"));
    // An id that is registered for another type of panel gives null here, whereas the untyped Get
    // below throws for an id that is not registered.
    EXPECT_FALSE(directory.Get<UI::Loader>("Splash"));

    World::Get().UnloadScene("ExtraPanels");
    player->Frames();
    // The unloaded namesake shares this id, so unloading must not drop the entry by id alone: the
    // address shows that the first panel still holds it.
    EXPECT_EQ(&directory.Get("Splash"), &first);
    EXPECT_THAT([&] { directory.Get("NeverShown"); },
                testing::ThrowsMessage<std::exception>("UI with id 'NeverShown' is not registered!"));
}

TEST_F(PanelsTest, PanelsStayOpenUntilTheirAnimationEndsAndCloseOnce) {
    int closes = 0;
    const std::vector<std::string> animated = {"Titlescreen", "Credits", "Loader", "DisconnectedUpload"};
    for (const std::string& id : animated) {
        Panel(id).Open();
        Panel(id).OnClose.Add(this, [&] { ++closes; });
    }
    // A frame follows each CloseAll, so the second one meets panels that are already closing. Four
    // closes for four panels show that it adds none.
    for (int i = 0; i < 2; ++i, player->Frames()) UIDirectory::Instance->CloseAll();
    for (const std::string& id : animated) EXPECT_TRUE(Panel(id).IsOpen()) << id;
    player->Step(1);
    EXPECT_EQ(closes, 4);

    Panel("Titlescreen").Open();
    Tap("ShowCredits");
    Tap("Back");
}

TEST_F(PanelsTest, TheTitleConfirmsANewGameOnceUntilItIsCancelled) {
    auto& title = Panel<UI::Titlescreen>("Titlescreen");
    saves().CachedSave = std::make_shared<SaveState>();
    title.OnNewGame.Clear();
    Tap("NewGame");
    Tap("Confirm");

    int games = 0;
    title.OnNewGame.Add(this, [&] { ++games; });
    // The Confirm above came before the counter and is not in it. Of these two only one counts,
    // giving 1; after Cancel, NewGame and another Confirm the count is 2.
    for (const char* button : {"Confirm", "Confirm"}) Tap(button);
    EXPECT_EQ(games, 1);
    for (const char* button : {"Cancel", "NewGame", "Confirm"}) Tap(button);
    EXPECT_EQ(games, 2);
}

TEST_F(PanelsTest, TheLoaderShowsProgressAndPrefersItsOwnMessages) {
    auto& loader = Panel<UI::Loader>("Loader");
    loader.Open();
    loader.SetProgress(std::string("Plain words"), 0.496f);
    Await("Plain words");
    // The percentage is rounded, 49.6 to 50, while the fill keeps the exact fraction.
    EXPECT_TRUE(Shows("50%"));
    EXPECT_EQ(Part<Image>("Loader/Fill").fillAmount(), 0.496f);

    Node& other = Build(R"(<Widget active="false"><Canvas sortingOrder="99"/><CanvasGroup/><Image/>
        <Loader group="." message="Words" progressBar="." progressPercent="Percent" loadingMessages="Hm Oh" fadeDuration="0"/>
        <Widget name="Words" style="body"/><Widget name="Percent"><Label/></Widget></Widget>)");
    std::string last;
    for (int i = 0; i < 6; ++i) {
        other.GetComponent<UI::Loader>()->Open();
        other.GetComponent<UI::Loader>()->SetProgress(std::string("Plain words"), 0);
        const std::string shown = player->FindWidget("Words")->text;
        // With two messages and no repeat allowed, they must take turns; last is empty on the
        // first pass, so either may begin. The text given to SetProgress is not shown.
        EXPECT_THAT(shown, testing::AllOf(testing::AnyOf("Hm", "Oh"), testing::Ne(last)));
        last = shown;
        other.GetComponent<UI::Loader>()->Close();
    }
}

TEST_F(PanelsTest, SettingsReachTheMixerAndComeBackWithTheSavedGame) {
    Tap("ShowSettings");
    Await("Done");
    EXPECT_FALSE(Shows("ExitToTitle"));
    Inspect("settings");
    // Above zero the scale is a straight line, 32 * (value / 100 - 1) decibels: 50 gives -16 and 1
    // gives -31.68. Zero would give -32 by that rule, but is silence at -80.
    for (const auto& [value, decibels] : {std::pair{0.f, -80.f}, {1, -31.68f}, {100, 0}, {50, -16}}) {
        Part<Slider>("MusicVolume").SetValue(value);
        EXPECT_NEAR(Decibels("BGMVolume"), decibels, 0.001);
    }
    Part<Slider>("EffectsVolume").SetValue(75);
    Part<Slider>("VoiceVolume").SetValue(25);
    // These taps turn the sound and the glossary links off and the language to Spanish, as the
    // checks after the second launch show.
    Tap("Sound");
    Tap("GlossaryLinks");
    Tap("Language");
    EXPECT_FALSE(player->FindWidget("VoiceVolume")->enabled);
    Tap("Done");
    Tap("NewGame");
    player->Step(1);

    LaunchOffline();
    // Sound off puts the master at -80 but leaves the three volumes as they were set: 50, 75 and
    // 25 give -16, -8 and -24.
    EXPECT_THAT((std::vector{Decibels("MasterVolume"), Decibels("BGMVolume"), Decibels("SoundEffectsVolume"),
                             Decibels("VoiceVolume")}),
                ElementsAre(-80, -16, -8, -24));
    EXPECT_FALSE(GlossaryManager::Instance->LinksEnabled());
    EXPECT_TRUE(Shows("Continuar"));
    EXPECT_FALSE(Shows("Voice"));

    Tap("ShowSettings");
    Await("Done");
    EXPECT_FALSE(player->FindWidget("VoiceVolume")->enabled);
    // The screen reader silences the music in the mixer alone: the saved volume is still 50 below.
    Part<Toggle>("ScreenReader").SetIsOn(true);
    EXPECT_EQ(Decibels("BGMVolume"), -80);
    Panel("Settings").Close();
    EXPECT_FALSE(Panel("Settings").IsOpen());
    EXPECT_EQ(saves().Settings().bgmVolume, 50);
}

TEST_F(PanelsTest, DamagedSettingsInASavedGameComeBackWithinBounds) {
    constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN(), LARGE = 1e9f;
    // The stored volumes run voice, effects, music, the reverse of the decibels. So in the first
    // case NaN is the voice, 1e9 the effects and -5 the music: NaN and -5 become 0, heard as -80,
    // and 1e9 becomes 100, heard as 0.
    const struct {
        SavedSettings stored;
        std::vector<float> decibels;  // Master, music, effects, voice.
    } cases[] = {
        {{true, NOT_A_NUMBER, LARGE, -5, "xx", true}, {0, -80, 0, -80}},
        {{false, LARGE, -LARGE, NOT_A_NUMBER, std::string(2000, 'e'), false}, {-80, -80, -80, 0}},
    };
    for (const auto& [stored, decibels] : cases) {
        const auto record = std::make_shared<SaveState>();
        record->Id = Guid::NewGuid();
        record->Settings = stored;
        // Written while the earlier launch still runs. LaunchOffline ends that one and starts
        // another on the same folder, whose Continue shows that the record was accepted despite
        // its settings.
        Preferences::SetString("_SAVEanon", SaveState::ToText(record));
        LaunchOffline();
        EXPECT_TRUE(Shows("Continue"));
        EXPECT_THAT((std::vector{Decibels("MasterVolume"), Decibels("BGMVolume"), Decibels("SoundEffectsVolume"),
                                 Decibels("VoiceVolume")}),
                    testing::ElementsAreArray(decibels));
        const SavedSettings& kept = saves().Settings();
        for (const float volume : {kept.voiceVolume, kept.soundEffectsVolume, kept.bgmVolume}) {
            // Both comparisons are false for NaN, so it fails here, as it would not if the check
            // asked whether the volume lies outside the range.
            EXPECT_TRUE(volume >= 0 && volume <= 100) << volume;
        }
        EXPECT_EQ(kept.languageCode, "en");
    }
}

TEST_F(PanelsTest, TheCreditsListTheirRowsAboveTheLogosAndScrollRoundUnlessHeld) {
    Tap("ShowCredits");
    Await("County Seat");
    Inspect("credits");
    auto& view = Part<ScrollView>("Roll");
    std::string rows;
    for (const Node* row : view.content().node().children()) rows += " " + row->name;
    EXPECT_THAT(
        rows, testing::AllOf(HasSubstr("Person Organization Person"), testing::EndsWith("Organization Logos Footer")));

    // The position runs from 1 at the top to 0 at the bottom, so its drop times the range is the
    // distance scrolled down during the step.
    const auto travel = [&] {
        const float before = view.verticalNormalizedPosition();
        player->Step(1);
        return (before - view.verticalNormalizedPosition()) * view.range();
    };
    EXPECT_NEAR(travel(), 46, 2);
    Input::Get().PressPointer({640, 400});
    player->Frames();
    EXPECT_EQ(travel(), 0);
    Input::Get().ReleasePointer({640, 400});
    Await("Thank you for playing!");
    player->Step(6);
    Inspect("credits-end");
    ASSERT_TRUE(player->StepUntil([&] { return view.verticalNormalizedPosition() == 1; }, 60));

    Part<Tobrin::AutoScrollRect>("Roll").Pause();
    EXPECT_EQ(travel(), 0);
    player->Drag({640, 300}, {640, 340});
    // The roll stood at the top, so a drag of 40 that leaves it in the lower half has carried it
    // round to the far end instead of stopping at the edge.
    EXPECT_LT(view.verticalNormalizedPosition(), 0.5f);
    Panel("Credits").Close();
    player->Step(1);
    Panel("Credits").Open();
    EXPECT_NEAR(view.verticalNormalizedPosition(), 0.98f, 0.001);
}

TEST_F(PanelsTest, TheVoiceButtonDownloadsOnceAndFallsSilentInSpanish) {
    std::vector<std::string> heard;
    VOManager& manager = *VOManager::Instance;
    manager.OnSuccess.Add(this, [&] { heard.push_back("download"); });
    manager.OnPlay.Add(this, [&] { heard.push_back("play"); });
    Part<VOSource>("Buttons/Voice").OnComplete.Add(this, [&] { heard.push_back("complete"); });
    const auto& audio = Part<AudioSource>("Buttons/Voice");

    Tap("Voice");
    player->Step(15);
    Tap("Voice");
    EXPECT_TRUE(audio.isPlaying());
    // The first tap plays, downloads and completes; the second adds only a play, because the clip
    // has been fetched.
    EXPECT_THAT(heard, ElementsAre("play", "download", "complete", "play"));

    UseLanguage("es");
    player->Frames();
    EXPECT_FALSE(audio.isPlaying());
    EXPECT_FALSE(Shows("Voice"));
    Build(R"(<Node><AudioSource/><VOSource key="Publisher/Title/Welcome"/></Node>)");
    player->Step(1);
    // Still four: a source built while the language is Spanish neither plays nor downloads.
    EXPECT_EQ(heard.size(), 4u);
    UseLanguage("en");
    EXPECT_TRUE(Shows("Voice"));
}

TEST_F(PanelsTest, AVoiceOverFailureIsReportedAndNoKeyLeadsOutOfTheFolder) {
    expectsErrors = true;
    std::vector<std::string> failures;
    const auto listen = [&] {
        VOManager::Instance->OnFailure.Add(this, [&](const std::string& key) { failures.push_back(key); });
    };
    listen();
    VOSource& source =
        *Build(R"(<Node><AudioSource/><VOSource key="a/b" enableBehavior="None"/></Node>)").GetComponent<VOSource>();
    source.Play();
    player->Step(1);
    source.SetKeySuffix("_F");
    source.Play();
    player->Step(1);

    // This manager rewrites nothing, and the file that the last key names is there.
    VOManager::Instance->DestroyImmediate();
    Build("<Node><VOManager/></Node>");
    listen();
    // The first key plays without a failure. The second would reach the same file by way of the
    // parent folder and must be refused, so it alone joins the list.
    for (const char* key : {"Publisher_Title_Welcome", "../VO/Publisher_Title_Welcome"}) {
        source.SetCustomKey(key);
        source.Play();
        player->Step(1);
    }
    EXPECT_THAT(failures, ElementsAre("a_b", "a_b_F", "../VO/Publisher_Title_Welcome"));
}

}  // namespace

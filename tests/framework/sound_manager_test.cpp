/*
 * Follows sounds from their start through pausing, fading and completion to the pool, and checks
 * how clips are loaded and released. SoundManager is used through static calls, and the handles it
 * returns stand for a pooled audio source rather than for one particular sound. Much of its work
 * happens per frame, so the tests run some frames between a request and its check.
 */
#include "framework/audio/sound_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "sample_scene_test.h"

namespace {

using testing::ElementsAre;

using SoundManagerTest = SampleSceneTest;

float VolumeOf(const SoundInterface& sound) { return sound.audioSource()->volume(); }

TEST_F(SoundManagerTest, AnEndedSoundCompletesOnceAndItsHandleMovesOnToTheNextSound) {
    int completions = 0;
    SoundInterface click = SoundManager::PlaySFX("click").AddOnCompletedAction(this, [&] {
        // The loop started here gets a source of its own, as the ended sound's source goes to the
        // pool only afterwards.
        ++completions;
        SoundManager::PlaySFXLoop("footsteps");
    });
    click.Pause();
    // Paused time does not count towards the end of the sound.
    RunFor(2);
    EXPECT_EQ(completions, 0);
    click.UnPause();
    RunFor(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(click.audioSource()->node().name, "[ POOLED ]");

    SoundManager::PlayVO("bell");
    // The bell took the pooled source, so the old handle now means the bell and stops it below.
    // The click's handler is gone by then and does not run again, which leaves just the loop.
    EXPECT_EQ(click.name(), "bell");
    click.Stop();
    Frames();
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(SoundManager::ActiveSounds().size(), 1u);
    EXPECT_TRUE(SoundManager::ActiveSounds()[0].audioSource()->isPlaying());
}

TEST_F(SoundManagerTest, ASoundLiesInItsDirectoryWhetherOrNotThatEndsInASlash) {
    // The configuration is static, so the old directory is kept here and put back at the end for
    // the tests that follow.
    const std::string directory = std::exchange(SoundManager::configuration.directory, "Sounds/");
    EXPECT_EQ(SoundManager::ClipPath("click"), "Sounds/click");
    SoundManager::PlaySFX("click");
    SoundManager::configuration.directory = "Sounds";
    EXPECT_EQ(SoundManager::ClipPath("click"), "Sounds/click");
    SoundManager::configuration.directory = directory;
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SoundManagerTest, FadesFollowTheirChannel) {
    SoundInterface music = SoundManager::PlayBG("music1").FadeIn(1);
    RunFor(0.5f);
    EXPECT_NEAR(VolumeOf(music), 0.5f, 0.01f);
    SoundManager::SetVolume(SoundChannel::BG, 0.8f);
    Frames();
    // Setting the channel's volume ends the fade at once. Had it gone on, the sound would still be
    // below 0.8.
    EXPECT_EQ(VolumeOf(music), 0.8f);

    music.FadeOut(0.1f);
    RunFor(1);
    // A sound that has faded out stays active at zero, so the next channel volume makes it audible
    // again.
    EXPECT_EQ(VolumeOf(music), 0);
    SoundManager::SetVolume(SoundChannel::BG, 0.6f);
    Frames();
    EXPECT_EQ(VolumeOf(music), 0.6f);

    music.FadeOutStop(100);
    // Ending this fade early also carries out its stop, so the sound goes now and not after 100
    // seconds.
    SoundManager::SetVolume(SoundChannel::BG, 1);
    Frames();
    EXPECT_TRUE(SoundManager::ActiveSounds().empty());
}

TEST_F(SoundManagerTest, AnOverrideHoldsUntilItIsHalted) {
    SoundInterface sound = SoundManager::PlayTest("music1", 0.25f);
    Frames(2);
    EXPECT_EQ(VolumeOf(sound), 0.25f);
    sound.HaltVolumeOverride();
    Frames();
    EXPECT_EQ(VolumeOf(sound), 1);
}

TEST_F(SoundManagerTest, SoundsOutliveTheSceneAndHandlesOutliveTheManager) {
    SoundInterface music = SoundManager::PlayBG("music1");
    // Tied to a node of the scene that is about to be replaced, yet the sound must live on.
    SoundManager::PlaySFXLoop("footsteps", *World::Get().Find("Screen"));
    LoadScene();
    Frames();
    EXPECT_EQ(SoundManager::ActiveSounds().size(), 2u);
    SoundManager::StopTransientSounds();
    Frames();
    EXPECT_EQ(SoundManager::ActiveSounds().size(), 1u);

    SoundManager::Destroy();
    Frames();
    // With the manager gone, calls on an old handle must do nothing and still allow chaining.
    music.FadeIn(1).Pause().Stop();
    EXPECT_FALSE(music.looping());
    EXPECT_TRUE(SoundManager::ActiveSounds().empty());
}

TEST_F(SoundManagerTest, PreloadsInOneFrameAndReportsAMissingClipOnce) {
    int loads = 0;
    // The callback runs once per request, not once per clip, and a missing clip does not hold it
    // back.
    SoundManager::PreLoadAsync({"click", "nothing", "bell"}, [&] { ++loads; });
    Frames();
    SoundManager::PreLoadAsync("click", [&] { ++loads; });
    // No frame has passed since the second request: for a clip that is already loaded the callback
    // runs at once.
    EXPECT_EQ(loads, 2);

    SoundManager::PlaySFX("nothing");
    SoundManager::PlayOneShot("nothing", 1);
    Frames();
    EXPECT_TRUE(SoundManager::ActiveSounds().empty());
    // The clip was asked for three times but is reported once.
    EXPECT_THAT(TakeErrors(), ElementsAre("SoundManager Missing Asset: Sounds/nothing"));
}

TEST_F(SoundManagerTest, ADeferredUnloadSparesWhatPlaysByThen) {
    SoundManager::PreLoad("click");
    SoundManager::PreLoad("music1");
    // A weak pointer, so that the test does not itself keep the clip alive.
    const std::weak_ptr<AudioClip> click = Resources::Load<AudioClip>("Sounds/click");
    // False puts the unloading off. The music starts after this call but before the next frame, so
    // its clip is kept while the click is released.
    SoundManager::UnloadAllInactiveClips(false);
    const SoundInterface music = SoundManager::PlayBG("music1");
    Frames();
    EXPECT_TRUE(click.expired());
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/music1"), music.audioSource()->clip());
}

}  // namespace

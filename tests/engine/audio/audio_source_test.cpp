/*
 * Plays short tones through audio sources and judges them by the samples that the software mixer
 * records. A test builds a node with a source from XML attributes, lets time run, and compares
 * either the loudest sample or the source's own state with what the tone's length and level
 * predict. Other cases cover loops, mixer groups, one-shots and clips that fail to load. Peak lets
 * 0.2 seconds pass, which has to be counted when a test depends on where the sound has got to.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/resources/resources.h"
#include "engine/util/time.h"
#include "support/engine_test.h"
#include "support/folders.h"

namespace {

// Each tone is half a second of 250 Hz at half of full scale: a whole number of periods.
class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { Resources::Get().AddFolder(TestPath("engine/audio/resources")); }

    AudioSource& Play(const std::string& attributes) {
        AudioSource& source =
            *Build("<Node name='Source'><AudioSource " + attributes + "/></Node>").GetComponent<AudioSource>();
        source.Play();
        Frames();
        return source;
    }

    // The result refers to the mixer's own recording, so use it before the next call, which starts
    // a new one.
    const std::vector<float>& Record(float seconds) {
        platform().mixer.StartRecording();
        RunFor(seconds);
        return platform().mixer.recording();
    }

    /// The loudest sample of the next moment, once any change of volume has settled.
    float Peak() {
        // This first tenth of a second is thrown away; it gives a change of volume time to settle.
        Record(0.1f);
        const std::vector<float>& samples = Record(0.1f);
        return *std::max_element(samples.begin(), samples.end());
    }
};

TEST_F(AudioSourceTest, EveryFormatIsHeardAndEnds) {
    for (const std::string name : {"tone", "tone-ogg", "tone-wav"}) {
        AudioSource& source = Play("clip='Test/" + name + "' volume='0.5'");
        EXPECT_FLOAT_EQ(source.clip()->length(), 0.5f) << name;
        // Half of full scale at a volume of 0.5 gives 0.25.
        EXPECT_NEAR(Peak(), 0.25f, 0.03f) << name;
        // With the 0.2 seconds that Peak took, 0.6 have passed, more than the 0.5 of the tone.
        RunFor(0.4f);
        EXPECT_FALSE(source.isPlaying()) << name;
        EXPECT_EQ(Peak(), 0) << name;
    }
}

TEST_F(AudioSourceTest, WithoutADeviceSoundsEndOnTimeAndPausesDoNotCount) {
    // Game time stands still for the whole test, yet the sound has to go on and end.
    Time::SetTimeScale(0);
    AudioSource& source = Play("clip='Test/tone'");
    RunFor(0.2f);
    source.Pause();
    RunFor(3);
    // A paused source does not count as playing, though it can still be resumed.
    EXPECT_FALSE(source.isPlaying());
    source.UnPause();
    RunFor(0.2f);
    EXPECT_TRUE(source.isPlaying());
    // Only the two stretches of 0.2 seconds count, not the 3 seconds of pause. Another 0.2 then
    // passes the end at 0.5.
    EXPECT_NEAR(source.time(), 0.4f, FRAME);
    RunFor(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, AnMp3LoopsWithoutAGap) {
    Play("clip='Test/tone' loop='true'");
    // Four laps of half a second fit in, with 0.2 seconds to spare for the comparison below.
    const std::vector<float>& samples = Record(2.2f);
    // A missing or extra stretch at the seam would put every later lap out of step with the first.
    constexpr size_t LAP = SoftwareMixer::RATE / 2 * SoftwareMixer::CHANNELS;
    float worst = 0;
    // The window runs from a quarter into the first lap to a quarter into the second, across the
    // first seam, and is compared with the sound three laps later. Its last sample lies 4.25 laps
    // in, at 2.125 of the 2.2 seconds recorded.
    for (size_t i = LAP / 4; i < LAP + LAP / 4; ++i)
        worst = std::max(worst, std::abs(samples[i] - samples[i + 3 * LAP]));
    EXPECT_LT(worst, 0.05f);
    EXPECT_NEAR(Peak(), 0.5f, 0.05f);
}

TEST_F(AudioSourceTest, MixerGroupsMultiplyTheirLevels) {
    Play("clip='Test/tone-wav' loop='true' mixer='Test/Mixer' group='Music'");
    const auto mixer = Resources::Load<AudioMixer>("Test/Mixer");
    // The levels are in decibels, so multiplying the groups adds the numbers: -6 and -14 make -20,
    // a factor of 0.1, and 0.5 * 0.1 = 0.05.
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -6));
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -14));
    // "Music" names the group and not a parameter, so setting it is refused.
    EXPECT_FALSE(mixer->SetFloat("Music", 0));
    EXPECT_NEAR(Peak(), 0.05f, 0.005f);
    mixer->SetFloat("MasterVolume", AudioMixer::SILENCE);
    EXPECT_EQ(Peak(), 0);
}

TEST_F(AudioSourceTest, OneShotsOverlapOutliveTheirClipAndStopWithTheNode) {
    // The source has no clip of its own, so what is heard comes from the one-shots.
    AudioSource& source = Play("");
    for (int i = 0; i < 2; ++i) source.PlayOneShot(Resources::Load<AudioClip>("Test/tone-wav"), 0.3f);
    // The test keeps no pointer to the clip, so the sounds that are playing must keep it loaded
    // themselves. Both started together and add up: 2 * 0.5 * 0.3 = 0.3.
    Resources::UnloadUnused();
    EXPECT_NEAR(Peak(), 0.3f, 0.02f);
    source.node().SetActive(false);
    EXPECT_EQ(Peak(), 0);
}

TEST_F(AudioSourceTest, MissingAndBrokenClipsAreToldApart) {
    // A missing clip is an ordinary null, while a file that is there but cannot be decoded throws
    // with its name in front.
    EXPECT_EQ(Resources::Load<AudioClip>("Test/absent"), nullptr);
    EXPECT_THAT([] { Resources::Load<AudioClip>("Test/broken"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Test/broken.mp3: ")));

    // A streamed clip reports a failure in its result instead of throwing, since the call returns
    // before the outcome is known.
    const auto download = AudioClip::LoadStreaming("VO/absent.mp3");
    Frames();
    EXPECT_EQ(download.value().clip, nullptr);
    EXPECT_THAT(download.value().error, testing::HasSubstr("404"));
}

}  // namespace

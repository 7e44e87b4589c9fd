/*
 * Tests voice-over from the key to the mixed sound: loading a clip by key, playing and stopping
 * it, lowering the music beneath it, and the widget that ties a key to a button. A load answers
 * through callbacks some frames later, so the helpers run frames before they look at the result.
 * The fixture keeps a handle to the audio source of the current manager, and Spoken reads from it
 * what is playing. Tests that need other manager settings replace the manager before they load
 * anything through it.
 */
#include <cmath>

#include "app/components.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "framework/audio/sound_manager.h"
#include "game_views/voiceover/vo_widget.h"
#include "support/framework_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string CLERK = "Service_Clerk_Description";
const std::string WORKS = "Service_Works_Description";

class VoiceOverTest : public FrameworkTest {
protected:
    VoiceOverTest() : FrameworkTest(RegisterAllComponents) { UseManager(""); }

    void UseManager(const std::string& fields) {
        // The old manager goes first, so that there are never two of them answering for the voice.
        if (_voice) _voice->node().DestroyImmediate();
        Node& manager = Build("<Node><AudioSource/><VoiceManager VOSource='.' " + fields + "/></Node>");
        _voice = manager.GetComponent<AudioSource>();
    }

    // Returns null if no clip was delivered. The clip callback writes to a local variable, so it
    // has to run within the three frames.
    std::shared_ptr<AudioClip> Load(const std::string& key) {
        std::shared_ptr<AudioClip> loaded;
        VoiceManager::LoadVoiceOver(
            key, [&](const auto& clip) { loaded = clip; }, [this] { ++failures; });
        Frames(3);
        return loaded;
    }

    VOWidget& Widget(const std::string& key, const std::string& fields = "") {
        return *Build("<Widget style='body voiced' key='" + key + "'><VOWidget " + fields +
                      "/><Widget name='Voice' style='voice-button'/></Widget>")
                    .GetComponent<VOWidget>();
    }

    /// The key being spoken once any load has had time to finish.
    std::string Spoken() {
        Frames(3);
        return _voice->isPlaying() ? _voice->clip()->name : "";
    }

    static float music() { return SoundManager::GetVolume(SoundChannel::BG); }

    int failures = 0;

private:
    Handle<AudioSource> _voice;
};

/// The level of a second of a recording: of left plus right, or of left minus right, where a centred voice cancels out.
float Level(const std::vector<float>& recording, float start, float rightSign) {
    const auto first = static_cast<size_t>(start * SoftwareMixer::RATE);
    double sum = 0;
    // The samples are interleaved: frame n has its left value at 2n and its right at 2n + 1. The
    // recording must reach a full second past the start, or at() throws.
    for (size_t frame = first; frame < first + SoftwareMixer::RATE; ++frame) {
        sum += std::pow(recording.at(2 * frame) + rightSign * recording.at(2 * frame + 1), 2);
    }
    return static_cast<float>(std::sqrt(sum / SoftwareMixer::RATE));
}

TEST_F(VoiceOverTest, TheMixHasTheMusicDuckUnderAClipAndComeBack) {
    const auto clip = Load(CLERK);
    // Both recordings keep the same timetable, with a null clip for the plain one, so equal times
    // hold the same stretch of music. Speech starts one second in.
    const auto record = [&](const std::shared_ptr<AudioClip>& speech) {
        SoundManager::PlayBG("music1");
        Frames();
        platform().mixer.StartRecording();
        RunFor(1);
        VoiceManager::PlayVO(speech);
        RunFor(clip->length() + 2.5f);
        SoundManager::StopSoundsByChannel(SoundChannel::BG);
        return platform().mixer.recording();
    };
    const std::vector<float> alone = record(nullptr);
    const std::vector<float> spokenOver = record(clip);

    // Left minus right removes the centred voice, so the ratio of the two recordings is the gain
    // applied to the music alone.
    const auto musicShare = [&](float time) { return Level(spokenOver, time, -1) / Level(alone, time, -1); };
    EXPECT_NEAR(musicShare(0), 1, 0.02);
    EXPECT_NEAR(musicShare(2), 0.25, 0.02);
    // The clip ends at its length plus one second, so this window opens a second after the end.
    // The recording runs to the length plus 3.5, which leaves room for it.
    EXPECT_NEAR(musicShare(clip->length() + 2), 1, 0.02);
    EXPECT_GT(Level(spokenOver, 2, 1), Level(alone, 2, 1));
}

TEST_F(VoiceOverTest, OverlappingClipsRestoreTheLevelFromBeforeTheFirst) {
    // The music is brought down to 0.25, not to a quarter of its level: 0.8 becomes 0.25, while
    // 0.1 is already lower and stays.
    for (const auto& [before, ducked] : {std::pair{0.8f, 0.25f}, {0.1f, 0.1f}}) {
        SoundManager::SetVolume(SoundChannel::BG, before);
        VoiceManager::PlayVO(Load(CLERK));
        RunFor(0.2f);
        VoiceManager::PlayVO(Load(WORKS));
        // The first clip is stopped while the second still speaks, so the music has to stay down.
        // Had the second taken the lowered level as the one to restore, the last check would fail.
        VoiceManager::StopVOWithKey(CLERK);
        RunFor(1.5f);
        EXPECT_EQ(music(), ducked);
        VoiceManager::StopVOWithKey(WORKS);
        RunFor(0.7f);
        EXPECT_EQ(music(), before);
    }
}

TEST_F(VoiceOverTest, MutingSilencesAClipAndOutlastsIt) {
    VoiceManager::PlayVO(Load(CLERK));
    RunFor(0.2f);
    // A volume set during a clip replaces the level to come back to, so the music must still be
    // silent after the clip has stopped.
    SoundManager::SetVolume(SoundChannel::BG, 0);
    SoundManager::SetVolume(SoundChannel::VOICE, 0);
    Frames(3);
    platform().mixer.StartRecording();
    // A little over a second, because Level needs one whole second of samples.
    RunFor(1.1f);
    EXPECT_EQ(Level(platform().mixer.recording(), 0, 1), 0);
    VoiceManager::StopVO();
    RunFor(1);
    EXPECT_EQ(music(), 0);

    SoundManager::SetVolume(SoundChannel::BG, 1);
    VoiceManager::PlayVO(Load(CLERK));
    EXPECT_EQ(Spoken(), CLERK);
    // The voice channel is still muted. The clip runs, but the music is not lowered for speech
    // that cannot be heard.
    EXPECT_EQ(music(), 1);
}

TEST_F(VoiceOverTest, AKeyNamesAFileOfTheVoiceFolderAndNoOther) {
    EXPECT_EQ(Load("Service/Clerk/Description")->name, "Service/Clerk/Description");

    UseManager("regexPattern=''");
    EXPECT_TRUE(Load(CLERK));
    // A step up, the same step percent-encoded, and a leading slash. Each must give no clip, one
    // error and one failure, which makes the 3 below.
    for (const std::string& key : {"../VO/" + CLERK, "%2e%2e/VO/" + CLERK, "/" + CLERK}) {
        EXPECT_FALSE(Load(key));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("does not name a file of the voice-over folder")));
    }
    EXPECT_EQ(failures, 3);
}

TEST_F(VoiceOverTest, SpanishHasNoVoiceOverAndNoButton) {
    VOWidget& widget = Widget(CLERK);
    Node& button = *widget.node().Find("Voice");
    UseLanguage("es");
    EXPECT_FALSE(button.activeSelf());
    EXPECT_FALSE(Load(CLERK));
    // A language without voice-over is not an error: the load gives no clip, and the failure
    // callback stays quiet.
    EXPECT_EQ(failures, 0);
    widget.Play();
    EXPECT_EQ(Spoken(), "");

    UseLanguage("en");
    EXPECT_TRUE(button.activeSelf());
    button.GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(Spoken(), CLERK);
    widget.SetVOEnableBehavior([] { return false; });
    widget.CheckToEnableAudioReplayButton();
    EXPECT_FALSE(button.activeSelf());
}

TEST_F(VoiceOverTest, AWidgetFormsItsKeyAndKeepsItsClip) {
    UseManager("femaleSuffix='_Description'");
    // The static key stands in for the widget's own. The prefix "Service", "_Works" and the female
    // suffix "_Description" make up WORKS.
    VOWidget& widget = Widget(CLERK,
                              "keyLookupMode='Static' staticKey='_Works' "
                              "useGenderPrefixSuffix='true'");
    widget.SetKeyPrefix("Service");
    widget.Play(Varnel::Gender::Female);
    EXPECT_EQ(Spoken(), WORKS);

    widget.Stop();
    widget.Replay();
    VoiceManager::StopVO();  // Had the replay loaded the clip again, it would start after this.
    EXPECT_EQ(Spoken(), "");
    widget.Replay();
    EXPECT_EQ(Spoken(), WORKS);
}

TEST_F(VoiceOverTest, EnablingPlaysAsTheWidgetIsSetTo) {
    struct Case {
        std::string fields, first, second;
    };
    // Each case gives what is heard after the first enabling and after the second. Preloading is
    // silent both times.
    for (const Case& each : std::vector<Case>{{"enableBehavior='PlayOnEnable'", CLERK, CLERK},
                                              {"enableBehavior='PlayOnEnable' enableDelay='0.3'", CLERK, CLERK},
                                              {"enableBehavior='PlayOnFirstEnable'", CLERK, ""},
                                              {"enableBehavior='PreloadOnEnable'", "", ""}}) {
        SCOPED_TRACE(each.fields);
        Node& node = Widget(CLERK, each.fields).node();
        for (const std::string& expected : {each.first, each.second}) {
            node.SetActive(true);
            // Longer than the 0.3 second delay of the second case.
            RunFor(0.4f);
            EXPECT_EQ(Spoken(), expected);
            node.SetActive(false);
            EXPECT_EQ(Spoken(), "");
        }
    }
}

TEST_F(VoiceOverTest, AFailedKeyIsReportedOnceAndThenLeavesTheVoiceAlone) {
    VOWidget& widget = Widget(CLERK);
    widget.OnFailure.Add(this, [this] { ++failures; });
    widget.SetKeySuffix("_Missing");
    widget.Play();
    // The second call comes before the first has failed, and still there must be one error and one
    // report.
    widget.Play();
    EXPECT_EQ(Spoken(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to load VO for '" + CLERK + "_Missing'")));

    VoiceManager::PlayVO(Load(WORKS));
    // The key is known to be missing by now, so playing it must neither stop the other clip nor
    // report again.
    widget.Play();
    EXPECT_EQ(Spoken(), WORKS);
    EXPECT_EQ(failures, 1);
}

TEST_F(VoiceOverTest, AWidgetDestroyedDuringALoadIsNotCalledBack) {
    VOWidget& widget = Widget(CLERK);
    widget.Play();
    // No frame has run since Play, so the widget is gone before its load can answer.
    widget.node().DestroyImmediate();
    EXPECT_EQ(Spoken(), "");
}

}  // namespace

/// The game's one speaker of voice-over: it loads the clip of a text key, plays it, and holds the music down meanwhile.
/// The first manager lives across scene loads. Where there is none, voice-over is simply off.
#pragma once

#include "engine/scene/component.h"
#include "framework/audio/voice_folder.h"
#include "framework/macros/gender.h"

class AudioSource;

namespace Pellam::VO {

using Varnel::Gender;

using ClipCallback = std::function<void(const std::shared_ptr<AudioClip>&)>;

class VoiceManager : public Component {
public:
    static bool IsVOLanguageValid();
    static bool IsVOEnabled();

    /// The clip is named after the key. While voice-over is off, neither callback runs.
    static RoutineHandle LoadVoiceOver(std::string key, ClipCallback successCallback, Action failureCallback);
    /// Does nothing without a clip.
    static void PlayVO(const std::shared_ptr<AudioClip>& clip);
    static void StopVO();
    /// Stops the voice only if it is speaking this key.
    static void StopVOWithKey(std::string_view key);
    static void SetVOVolume(float volume);
    static std::string ApplyGenderSuffix(Gender gender, const std::string& key);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override { ApplyVolume(); }

    Routine LoadVoiceOverInternal(std::string key, ClipCallback successCallback, Action failureCallback);
    void ApplyVolume();
    Routine DuckMusic();
    Routine FadeMusic(float target);
    bool HasPlayerSetMusicVolume() const;

    static inline Handle<VoiceManager> _Instance;

    Handle<AudioSource> m_VOSource;
    float m_FadeTime = 0.5f;
    float m_DuckedVOVolume = 0.25f;
    VoiceFolder folder{.regexPattern = "/", .regexReplacement = "_"};
    std::vector<std::string> validVOLanguageCodes{"en"};
    std::string maleSuffix = "_M";
    std::string femaleSuffix = "_F";
    std::string nonBinarySuffix = "_NB";
    std::string unassignedSuffix;
    bool useAsPrefix = false;
    bool forceVOOff = false;

    RoutineHandle m_MusicFadeRoutine;
    bool isMusicDucked = false;
    float preDuckMusicVolume = 1;
    float _fadedMusicVolume = 1;  // The level that the duck last gave the music.
    float _voiceVolume = 1;
};

}  // namespace Pellam::VO

using Pellam::VO::VoiceManager;

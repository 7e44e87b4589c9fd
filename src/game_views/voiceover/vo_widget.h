/// Gives one text its voice-over: it forms the clip's key, keeps the clip for replays, and runs the replay button.
#pragma once

#include "framework/names.h"
#include "game_views/voiceover/voice_manager.h"

class Button;

namespace Pellam::VO {

enum class KeyLookupMode { LocalizedText, LocalizedTextWithPrefixAndSuffix, Static, StaticWithPrefixAndSuffix };
enum class EnableBehavior { None, PlayOnEnable, PlayOnFirstEnable, PreloadOnEnable };

class VOWidget : public Component {
public:
    /// A load that Play started has failed. The same key is not tried again.
    Event<> OnFailure;
    Event<> OnLocalizedTextRefresh;

    void Play(Gender gender = Gender::Unassigned);
    void Replay() { Play(lastPlayedGender); }
    /// For the key loaded last, `onSuccess` runs at once, with null if that clip failed or has yet to arrive.
    void Load(ClipCallback onSuccess, Action onFailure, Gender gender);
    /// Cancels this widget's load, and stops whatever is being spoken.
    void Stop();
    void Unload();

    void SetKeySuffix(std::string suffix);
    void SetKeyPrefix(std::string prefix);
    void SetToPrefixMode();

    /// A further condition for showing the replay button.
    void SetVOEnableBehavior(std::function<bool()> predicate) { VOButtonEnabler = std::move(predicate); }
    void CheckToEnableAudioReplayButton();

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void PlayAfterEnableDelay();
    std::string FormKey(Gender gender) const;

    KeyLookupMode keyLookupMode = KeyLookupMode::LocalizedText;
    Handle<LocalizedText> localizedText;
    std::string m_staticKey;
    bool m_UseGenderPrefixSuffix = false;
    std::string m_prefix;
    std::string m_suffix;
    EnableBehavior enableBehavior = EnableBehavior::PlayOnEnable;
    float m_enableDelay = 0;
    Handle<Button> m_ReplayButton;

    std::function<bool()> VOButtonEnabler;
    RoutineHandle loadCR;
    std::string lastPlayedKey;
    Gender lastPlayedGender = Gender::Unassigned;
    std::shared_ptr<AudioClip> lastLoadedClip;
};

}  // namespace Pellam::VO

using Pellam::VO::VOWidget;

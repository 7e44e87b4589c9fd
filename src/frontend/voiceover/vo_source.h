/// Speaks one text on an audio source of its own. It takes the source and the label from its node unless told others.
#pragma once

#include "frontend/voiceover/vo_manager.h"

class AudioSource;

namespace Varnel {

class VOSource : public Component, public IVOSource {
public:
    enum class EnableBehavior { None, PlayOnEnable, PreloadOnEnable };

    /// The clip has ended, or was cut short by the node being switched off. Stop does not raise it.
    Event<> OnComplete;
    /// A load that Play started has failed. The next Play tries again.
    Event<> OnFailure;

    void Play() override;
    /// Also cancels a download.
    void Stop() override;
    /// For the clip that is held already, `onSuccess` runs at once.
    void Load(VOManager::ClipCallback onSuccess, Action onFailure);
    void Unload();

    // With a label these start again from its key; without one they add to the key as it stands.
    void SetKeyPrefix(const std::string& prefix) { key = prefix + BaseKey(); }
    void SetKeySuffix(const std::string& suffix) { key = BaseKey() + suffix; }
    void SetCustomKey(std::string newKey) { key = std::move(newKey); }

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    std::string BaseKey() const;
    void StartPlaying();

    Handle<AudioSource> source;
    EnableBehavior enableBehavior = EnableBehavior::PlayOnEnable;
    bool stopAllVO = true;
    Handle<LocalizedText> localizedText;
    std::string key;
    RoutineHandle loadCR;
    bool isPlaying = false;
    std::string lastKey;
};

}  // namespace Varnel

/// Plays sounds by name on four channels. It makes itself on first use and lives across scene loads.
#pragma once

#include <array>
#include <deque>
#include <map>

#include "framework/audio/sound_interface.h"

class AudioClip;

namespace Ostrand::Audio {

struct SoundManagerConfiguration {
    std::string directory = "Sounds";
    bool stopTransientsOnLevelLoad = false;
};

class SoundManager : public Component {
public:
    using Sounds = std::vector<SoundInterface>;

    static inline Handle<SoundManager> I;
    static inline SoundManagerConfiguration configuration;

    static SoundInterface PlaySFX(const std::string& soundName);
    static SoundInterface PlaySFX(const std::string& soundName, Node& location);
    static SoundInterface PlaySFXLoop(const std::string& soundName);
    static SoundInterface PlaySFXLoop(const std::string& soundName, Node& location);
    /// Looping and persistent.
    static SoundInterface PlayBG(const std::string& soundName);
    static SoundInterface PlayVO(const std::string& soundName);
    static SoundInterface PlayTest(const std::string& soundName, float volume);
    static SoundInterface PlaySoundGeneric(const std::string& soundName, SoundChannel channel);
    /// Fire and forget, on no channel.
    static void PlayOneShot(const std::string& soundName, float volume);
    static void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume);

    /// A clip that is missing is logged once, and plays as silence.
    static void PreLoad(const std::string& soundName);
    static void PreLoadAsync(const std::string& soundName, Action onComplete = {});
    static void PreLoadAsync(std::vector<std::string> soundNames, Action onComplete);
    static Routine PreLoadRoutineAsync(std::string soundName, Action onComplete);
    static Routine PreLoadGroupAsyncRoutine(std::vector<std::string> soundNames, Action onComplete);

    static void UnloadClip(const std::string& soundName);
    /// The resource path of a sound: the configured directory and the name, joined by one "/".
    static std::string ClipPath(const std::string& soundName);
    /// Unless `immediate`, these two wait for the end of the next pass.
    static void UnloadAllInactiveClips(bool immediate);
    static void ClearInactiveSoundPool(bool immediate);
    /// Ends every sound. The next use makes a new manager.
    static void Destroy();

    static float GetVolume(SoundChannel channel);
    /// Also completes the fades of the channel's sounds.
    static void SetVolume(SoundChannel channel, float volume);
    static void SetPausedByChannel(SoundChannel channel, bool paused);
    static void SetPausedOneShotPlayer(bool paused);
    static void StopSoundsByChannel(SoundChannel channel);
    static void FadeOutStopSoundsByChannel(SoundChannel channel, float fadeSpeed);
    static void StopTransientSounds();
    static void FadeOutStopTransientSounds(float fadeSpeed);

    /// The playing sounds, oldest first.
    static Sounds ActiveSounds(const std::function<bool(const SoundInterface&)>& filter = {});
    static Sounds TransientSounds();
    static Sounds PersistentSounds();
    static Sounds GetActiveSoundsByName(std::string_view name);

private:
    using ContainerPtr = std::shared_ptr<SoundContainer>;

    static SoundManager& Ensure();
    static Sounds SoundsOn(SoundChannel channel);

    void OnCreate() override;
    void OnLateUpdate() override;
    void HandleSceneLoaded();

    const std::shared_ptr<AudioClip>& Clip(const std::string& soundName);
    void Remember(const std::string& soundName, std::shared_ptr<AudioClip> clip);
    ContainerPtr TakeContainer();
    void Pool(const ContainerPtr& container);

    Handle<AudioSource> oneShotPlayer;
    std::map<std::string, std::shared_ptr<AudioClip>> clipCache;
    std::vector<ContainerPtr> activePool;
    std::deque<ContainerPtr> inactivePool;
    std::array<float, 4> channelVolumes{1, 1, 1, 1};
    bool unloadInactiveNextCycle = false;
    bool wipeInactivePoolNextCycle = false;
};

}  // namespace Ostrand::Audio

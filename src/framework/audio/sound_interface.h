/// A playing sound, and the handle through which its caller stops, fades, pauses or loops it.
#pragma once

#include "engine/scene/node.h"
#include "framework/names.h"

class AudioSource;

namespace Ostrand::Audio {

enum class SoundChannel { SFX, BG, VOICE, TEST };

enum class SoundMetaState {
    FADE_IN_ALIVE,   ///< Moving to the channel's volume.
    FADE_OUT_ALIVE,  ///< Moving to silence, to play on there.
    FADE_OUT_DEAD,   ///< Moving to silence, to end there.
    ALIVE,           ///< Playing, with its volume left alone.
    DEAD,            ///< Ended; pooled in the manager's next pass.
};

/// A pooled audio source, with the bookkeeping of the sound that it plays.
struct SoundContainer {
    /// Follows the track, moves the fade along, and notices the sound's end.
    void Step(float channelVolume, float deltaTime);

    SoundChannel channel = SoundChannel::SFX;
    Handle<AudioSource> audioSource;
    std::string soundName;
    SoundMetaState state = SoundMetaState::DEAD;
    Handle<Node> track;
    bool persistent = false;
    float fadeScalar = 0;  ///< Seconds per unit of volume; 0 for no fade.
    bool paused = false;
    float volumeOverride = 0;
    bool overrideVolume = false;
    Event<> onCompleted;
};

/// A handle is never invalidated: once its container is reused, it acts on the new sound. A default one acts on
/// nothing. Fade speeds are the seconds that a fade over the full range takes.
class SoundInterface {
public:
    SoundInterface() = default;
    explicit SoundInterface(std::shared_ptr<SoundContainer> container) : container(std::move(container)) {}

    const std::string& name() const { return container->soundName; }
    SoundChannel channel() const { return container->channel; }
    /// Null once the source is gone.
    AudioSource* audioSource() const { return container->audioSource; }

    void Stop();
    void FadeOutStop(float fadeOutSpeed);
    /// Fades to silence and plays on.
    SoundInterface FadeOut(float fadeOutSpeed);
    SoundInterface FadeIn(float fadeInSpeed);
    /// Makes the next pass finish any fade and take up the channel's volume.
    void CompleteFade();

    SoundInterface Pause();
    SoundInterface UnPause();

    /// A persistent sound survives StopTransientSounds.
    bool persistent() const { return container->persistent; }
    void SetPersistent(bool persistent) { container->persistent = persistent; }
    bool looping() const;
    void SetLooping(bool looping);
    Node* location() const { return container->track; }
    void SetLocation(Node* location) { container->track = location; }
    float spatialBlend() const;
    void SetSpatialBlend(float blend);

    /// Holds until HaltVolumeOverride, or until the channel's volume is set.
    void SetVolumeOverride(float volume);
    SoundInterface HaltVolumeOverride();

    /// Runs once, when the sound has ended, if the owner still exists.
    SoundInterface AddOnCompletedAction(const Object* owner, Action action);

    std::shared_ptr<SoundContainer> container = std::make_shared<SoundContainer>();

private:
    void BeginFade(SoundMetaState state, float speed);
};

}  // namespace Ostrand::Audio

/*
 * Moves a sound through its fading, playing and ended states, and implements the handle calls that
 * set them. The fade calls only record a state and a rate in the shared container;
 * SoundContainer::Step then moves the source's volume on each pass. A sound that reaches DEAD
 * stays in its container until the manager pools it, so no completion action runs from here.
 */
#include "framework/audio/sound_interface.h"

#include "engine/audio/audio_source.h"

namespace Ostrand::Audio {

using State = SoundMetaState;

void SoundContainer::Step(float channelVolume, float deltaTime) {
    if (!audioSource) {
        state = State::DEAD;
        return;
    }
    if (track) audioSource->node().SetPosition(track->position());

    if (state != State::ALIVE && state != State::DEAD) {
        const float target = state == State::FADE_IN_ALIVE ? Clamp01(channelVolume) : 0;
        // The rate is seconds per unit of volume: with fadeScalar 2 and deltaTime 0.5 the volume
        // moves by at most 0.25. Zero jumps to the target and keeps the division from being
        // reached.
        const float volume =
            fadeScalar == 0 ? target : MoveTowards(audioSource->volume(), target, deltaTime / fadeScalar);
        audioSource->SetVolume(volume);
        if (volume == target) {
            fadeScalar = 0;
            state = state == State::FADE_OUT_DEAD ? State::DEAD : State::ALIVE;
        }
    }

    // A source that has stopped playing ends the sound even in mid-fade. The paused flag keeps a
    // paused sound from being taken for a finished one.
    if (!audioSource->isPlaying() && !paused && !audioSource->loop()) {
        audioSource->SetVolume(0);
        state = State::DEAD;
    }
}

void SoundInterface::Stop() {
    if (!audioSource()) return;
    container->state = State::DEAD;
    container->persistent = false;
    audioSource()->SetVolume(0);
    audioSource()->Stop();
}

void SoundInterface::BeginFade(State state, float speed) {
    container->state = state;
    container->fadeScalar = std::max(0.f, speed);
}

void SoundInterface::FadeOutStop(float fadeOutSpeed) {
    BeginFade(State::FADE_OUT_DEAD, fadeOutSpeed);
    container->persistent = false;
}

SoundInterface SoundInterface::FadeOut(float fadeOutSpeed) {
    BeginFade(State::FADE_OUT_ALIVE, fadeOutSpeed);
    return *this;
}

SoundInterface SoundInterface::FadeIn(float fadeInSpeed) {
    if (!audioSource()) return *this;
    audioSource()->SetVolume(0);
    BeginFade(State::FADE_IN_ALIVE, fadeInSpeed);
    return *this;
}

void SoundInterface::CompleteFade() {
    // An ALIVE sound becomes a fade-in so that Step applies the channel's volume. One that is
    // fading out keeps its direction, and rate 0 brings it to silence in one step.
    BeginFade(container->state == State::ALIVE ? State::FADE_IN_ALIVE : container->state, 0);
}

SoundInterface SoundInterface::Pause() {
    if (!audioSource()) return *this;
    audioSource()->Pause();
    container->paused = true;
    return *this;
}

SoundInterface SoundInterface::UnPause() {
    if (!audioSource()) return *this;
    audioSource()->UnPause();
    container->paused = false;
    return *this;
}

bool SoundInterface::looping() const { return audioSource() && audioSource()->loop(); }

void SoundInterface::SetLooping(bool looping) {
    if (audioSource()) audioSource()->SetLoop(looping);
}

float SoundInterface::spatialBlend() const { return audioSource() ? audioSource()->spatialBlend : 0; }

void SoundInterface::SetSpatialBlend(float blend) {
    if (audioSource()) audioSource()->spatialBlend = blend;
}

void SoundInterface::SetVolumeOverride(float volume) {
    container->overrideVolume = true;
    container->volumeOverride = volume;
    // Step leaves the volume of an ALIVE sound alone, so the override is not pulled back to the
    // channel's volume.
    container->state = State::ALIVE;
    if (audioSource()) audioSource()->SetVolume(volume);
}

SoundInterface SoundInterface::HaltVolumeOverride() {
    container->overrideVolume = false;
    BeginFade(State::FADE_IN_ALIVE, 0);
    return *this;
}

SoundInterface SoundInterface::AddOnCompletedAction(const Object* owner, Action action) {
    container->onCompleted.Add(owner, std::move(action));
    return *this;
}

}  // namespace Ostrand::Audio

/*
 * Plays a clip through one voice and one-shots through voices of their own. The setters and the
 * pause calls only change fields, and OnLateUpdate carries these to the voices and drops the
 * finished ones. Play and SetTime replace the main voice instead of rewinding it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/data/fields.h"
#include "engine/platform/audio_device.h"

AudioSource::AudioSource() = default;

// Defined here because the header only declares Voice, and unique_ptr needs the whole type to
// delete it.
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip == _clip) return;
    _clip = std::move(clip);
    _voice.reset();
}

void AudioSource::SetVolume(float volume) { _volume = Clamp01(volume); }

void AudioSource::SetLoop(bool loop) { _loop = loop; }

float AudioSource::time() const { return _voice ? _voice->position() : _startTime; }

void AudioSource::SetTime(float seconds) {
    if (_voice) {
        _voice = _clip->sound().CreateVoice(seconds);
    } else {
        _startTime = seconds;
    }
}

void AudioSource::Play() {
    if (!_clip || !isActiveAndEnabled()) return;
    // The start time is used up: after SetTime(3) while stopped, the first Play begins at 3 and
    // the next at 0.
    _voice = _clip->sound().CreateVoice(std::exchange(_startTime, 0));
    // The flag is shared, so this also resumes paused one-shots.
    _paused = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (clip && isActiveAndEnabled()) _oneShots.push_back({clip->sound().CreateVoice(0), volumeScale});
}

void AudioSource::Stop() {
    _voice.reset();
    _oneShots.clear();
    _paused = false;
}

void AudioSource::Pause() { _paused = true; }

void AudioSource::UnPause() { _paused = false; }

// A finished one-shot still counts until OnLateUpdate removes it.
bool AudioSource::isPlaying() const { return !_paused && ((_voice && !_voice->finished()) || !_oneShots.empty()); }

void AudioSource::Describe(Fields& fields) {
    fields("clip", _clip);
    fields("volume", _volume);
    fields("loop", _loop);
    fields("playOnEnable", _playOnEnable);
    fields("mixer", _mixer);
    fields("group", _group);
    // A source with a mixer must name one of its groups, since GainOf would quietly give 1 for an
    // unknown name.
    if (fields.reading() && _mixer && !_mixer->HasGroup(_group)) fields.Fail("the mixer has no group '" + _group + "'");
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

// Voices hear of changes only here, so that a sound started and then faded in during one frame is never heard loud.
void AudioSource::OnLateUpdate() {
    if (_voice && _voice->finished()) _voice.reset();
    std::erase_if(_oneShots, [](const OneShot& shot) { return shot.voice->finished(); });

    // With a volume of 0.5 and no mixer, a one-shot at scale 0.5 plays at 0.25.
    const float gain = _volume * (_mixer ? _mixer->GainOf(_group) : 1);
    if (_voice) {
        _voice->SetGain(gain);
        _voice->SetLooping(_loop);
        _voice->SetPaused(_paused);
    }
    for (const OneShot& shot : _oneShots) {
        shot.voice->SetGain(gain * shot.volumeScale);
        shot.voice->SetPaused(_paused);
    }
}

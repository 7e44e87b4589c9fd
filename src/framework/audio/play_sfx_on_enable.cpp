/*
 * Plays its configured sound through SoundManager on each enable; an empty audioClip plays
 * nothing.
 */
#include "framework/audio/play_sfx_on_enable.h"

#include "engine/data/fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/names.h"

void PlaySFXOnEnable::Describe(Fields& fields) { fields("audioClip", _audioClip); }

void PlaySFXOnEnable::OnEnable() {
    if (!_audioClip.empty()) SoundManager::PlaySFX(_audioClip);
}

/*
 * Holds at most one named sound and hands it to SoundManager once its delay, stepped by
 * UpdateDelay, reaches zero.
 */
#include "framework/audio/sfx_cacher.h"

#include <algorithm>

#include "framework/audio/sound_manager.h"
#include "framework/names.h"

void SFXCacher::Play(std::string name, float delay) {
    _sfxName = std::move(name);
    _delay = delay;
    if (delay == 0) PlaySFX();
}

void SFXCacher::UpdateDelay(float timePassed) {
    if (_sfxName.empty()) return;
    _delay = std::max(0.f, _delay - timePassed);
    if (_delay == 0) PlaySFX();
}

void SFXCacher::PlaySFX() {
    // The exchange empties the name, so later UpdateDelay calls return early and the sound plays
    // once.
    if (!_sfxName.empty()) SoundManager::PlaySFX(std::exchange(_sfxName, {}));
}

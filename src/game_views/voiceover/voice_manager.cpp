/*
 * Loads, plays and stops voice clips on one audio source, through static calls that go to the
 * first instance. LoadVoiceOver fetches a clip in a routine and hands it to a callback, often
 * PlayVO, which sets the volume, speaks the clip and ducks the background music. DuckMusic lowers
 * the music, waits for the source to finish and brings the old level back. The duck shares the BG
 * channel with the player's settings and tells the two apart by _fadedMusicVolume.
 */
#include "game_views/voiceover/voice_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/routines/tween.h"
#include "engine/scene/world.h"
#include "framework/audio/sound_manager.h"
#include "framework/localization/language_manager.h"

namespace Pellam::VO {

namespace {

bool IsVoiceMuted() { return SoundManager::GetVolume(SoundChannel::VOICE) == 0; }

}  // namespace

void VoiceManager::Describe(Fields& fields) {
    fields.Require("VOSource", m_VOSource);
    fields("fadeTime", m_FadeTime);
    fields("duckedVOVolume", m_DuckedVOVolume);
    folder.Describe(fields);
    fields("validVOLanguageCodes", validVOLanguageCodes);
    fields("maleSuffix", maleSuffix);
    fields("femaleSuffix", femaleSuffix);
    fields("nonBinarySuffix", nonBinarySuffix);
    fields("unassignedSuffix", unassignedSuffix);
    fields("useAsPrefix", useAsPrefix);
    fields("forceVOOff", forceVOOff);
}

void VoiceManager::OnCreate() {
    if (_Instance) return;
    _Instance = this;
    // The source's own volume is kept as the unmuted level, because ApplyVolume overwrites it with
    // 0 during a mute.
    _voiceVolume = m_VOSource->volume();
    World::Get().KeepAcrossScenes(node());
}

bool VoiceManager::IsVOLanguageValid() {
    if (!_Instance || !LanguageManager::Instance) return false;
    const auto& codes = _Instance->validVOLanguageCodes;
    return std::find(codes.begin(), codes.end(), LanguageManager::Instance->Current().languageCode().ToString()) !=
           codes.end();
}

// The language check comes first because it also proves that _Instance exists.
bool VoiceManager::IsVOEnabled() { return IsVOLanguageValid() && !_Instance->forceVOOff; }

RoutineHandle VoiceManager::LoadVoiceOver(std::string key, ClipCallback successCallback, Action failureCallback) {
    if (!IsVOEnabled()) return {};
    return _Instance->StartRoutine(
        _Instance->LoadVoiceOverInternal(std::move(key), std::move(successCallback), std::move(failureCallback)));
}

// The key and callbacks are taken by value, since the routine outlives the call that started it.
Routine VoiceManager::LoadVoiceOverInternal(std::string key, ClipCallback successCallback, Action failureCallback) {
    const std::string name = folder.Rewrite(key);
    const AudioClip::Download download = co_await folder.Load(name);
    if (download.clip) {
        // Named after the original key, not the rewritten name, because StopVOWithKey compares
        // against the key.
        download.clip->name = key;
        if (successCallback) successCallback(download.clip);
    } else {
        folder.LogFailure(key, name, download.error);
        if (failureCallback) failureCallback();
    }
}

void VoiceManager::PlayVO(const std::shared_ptr<AudioClip>& clip) {
    if (!_Instance || !clip) return;
    VoiceManager& self = *_Instance;
    self.ApplyVolume();
    self.m_VOSource->SetClip(clip);
    self.m_VOSource->Play();
    // Replacing the routine cuts off the duck of the previous clip. A muted voice leaves the music
    // at its level.
    if (!IsVoiceMuted()) self.m_MusicFadeRoutine.Replace(&self, self.DuckMusic());
}

void VoiceManager::StopVO() {
    if (_Instance) _Instance->m_VOSource->Stop();
}

void VoiceManager::StopVOWithKey(std::string_view key) {
    if (!_Instance || !_Instance->m_VOSource) return;
    const auto& clip = _Instance->m_VOSource->clip();
    if (clip && clip->name == key) StopVO();
}

void VoiceManager::SetVOVolume(float volume) {
    if (!_Instance) return;
    // Stored even while muted, so the new level is heard once the mute ends.
    _Instance->_voiceVolume = volume;
    _Instance->ApplyVolume();
}

// The source is on no channel of the sound manager, yet the mute switch has to silence it too.
void VoiceManager::ApplyVolume() { m_VOSource->SetVolume(IsVoiceMuted() ? 0 : _voiceVolume); }

// By default the key "Intro" becomes "Intro_M" for male; with useAsPrefix it becomes "_MIntro".
// Without a manager the key comes back unchanged.
std::string VoiceManager::ApplyGenderSuffix(Gender gender, const std::string& key) {
    if (!_Instance) return key;
    const VoiceManager& self = *_Instance;
    const auto apply = [&](const std::string& text) { return self.useAsPrefix ? text + key : key + text; };
    switch (gender) {
        case Gender::Male: return apply(self.maleSuffix);
        case Gender::Female: return apply(self.femaleSuffix);
        case Gender::NonBinary: return apply(self.nonBinarySuffix);
        case Gender::Unassigned: return apply(self.unassignedSuffix);
    }
    return key;
}

Routine VoiceManager::DuckMusic() {
    // If a new clip cut off the last duck, isMusicDucked is still true and the music may stand at
    // 0.25. Taking that as the level to restore would leave the music quiet for good, so the
    // earlier level is kept unless the player has changed it.
    if (!isMusicDucked || HasPlayerSetMusicVolume()) {
        preDuckMusicVolume = _fadedMusicVolume = SoundManager::GetVolume(SoundChannel::BG);
    }
    isMusicDucked = true;
    // The minimum keeps a duck from raising the music: 0.8 drops to 0.25 by default, but 0.1 stays
    // at 0.1.
    co_await FadeMusic(std::min(preDuckMusicVolume, m_DuckedVOVolume));
    co_await Until([this] { return !m_VOSource->isPlaying(); });
    co_await FadeMusic(preDuckMusicVolume);
    isMusicDucked = false;
}

// A level that the player sets during a duck stands: otherwise the end of a clip would undo the mute switch.
Routine VoiceManager::FadeMusic(float target) {
    // Starts from the level last set, so a fade that replaces another carries on without a jump.
    return Tween(_fadedMusicVolume, target, m_FadeTime, [this](float volume) {
        if (HasPlayerSetMusicVolume()) return;
        // Recorded together with the channel's volume, or the next step would take our own change
        // for the player's.
        _fadedMusicVolume = volume;
        SoundManager::SetVolume(SoundChannel::BG, volume);
    });
}

bool VoiceManager::HasPlayerSetMusicVolume() const {
    // An exact comparison, so any other change to the BG volume counts as the player's. If the
    // player picks 0.6 during a duck at 0.25, the remaining fade steps do nothing and 0.6 stays.
    return SoundManager::GetVolume(SoundChannel::BG) != _fadedMusicVolume;
}

}  // namespace Pellam::VO

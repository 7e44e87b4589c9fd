/*
 * Plays one voice-over clip found by text key and tells VOManager when it starts and when it
 * completes. Play checks the key and the manager's switch, then Load fetches the clip, and its
 * success callback puts the clip on the audio source before StartPlaying runs. OnUpdate polls the
 * source to notice the end. Fetches share loadCR with Stop, so a new fetch first cancels the one
 * before it.
 */
#include "frontend/voiceover/vo_source.h"

#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/util/log.h"
#include "framework/localization/localized_text.h"

namespace Varnel {

void VOSource::Describe(Fields& fields) {
    fields("source", source);
    fields("enableBehavior", enableBehavior);
    fields("stopAllVO", stopAllVO);
    fields("localizedText", localizedText);
    fields("key", key);
}

void VOSource::OnLoaded() {
    if (!source) source = GetComponent<AudioSource>();
    if (!source) throw DataError(description() + " needs an AudioSource");
    if (!localizedText) localizedText = GetComponent<LocalizedText>();
}

void VOSource::OnCreate() {
    OnComplete.Add(this, [] {
        if (VOManager::Instance) VOManager::Instance->InvokeOnStopEvent();
    });
}

void VOSource::OnEnable() {
    if (!VOManager::Instance) return;
    VOManager::Instance->Register(*this);
    if (enableBehavior == EnableBehavior::PlayOnEnable) Play();
    if (enableBehavior == EnableBehavior::PreloadOnEnable) Load({}, {});
}

void VOSource::OnUpdate() {
    if (!isPlaying || source->isPlaying()) return;
    // Cleared before the event, so that a handler which calls Play again keeps the flag that
    // StartPlaying sets.
    isPlaying = false;
    OnComplete.Raise();
}

void VOSource::OnDisable() {
    if (VOManager::Instance) VOManager::Instance->Unregister(*this);
    // Read first, because Unload goes through Stop, which clears the flag.
    const bool wasPlaying = isPlaying;
    Unload();
    if (wasPlaying) OnComplete.Raise();
}

std::string VOSource::BaseKey() const { return localizedText ? localizedText->Key().ToString() : key; }

void VOSource::Play() {
    if (key.empty() && !localizedText) return Log::Error("No key or LocalizedText assigned!");
    if (key.empty() && localizedText->Key().empty())
        return Log::Error("LocalizedText was assigned but was not given a key!");
    if (!VOManager::Instance->IsVOEnabled()) return;
    if (stopAllVO) VOManager::Instance->StopAll();
    Load([this](const auto&) { StartPlaying(); }, [this] { OnFailure.Raise(); });
}

void VOSource::StartPlaying() {
    source->Play();
    isPlaying = true;
    VOManager::Instance->InvokeOnPlayEvent();
}

void VOSource::Load(VOManager::ClipCallback onSuccess, Action onFailure) {
    // A key that is set wins here, though BaseKey prefers the label: with the label key "intro",
    // SetKeyPrefix("a_") stores "a_intro", and that is what loads.
    const std::string wanted = key.empty() ? BaseKey() : key;
    // lastKey outlives Unload and a failed load, so the clip must be there too before the fetch is
    // skipped.
    if (wanted == lastKey && source->clip()) {
        if (onSuccess) onSuccess(source->clip());
        return;
    }
    Unload();
    lastKey = wanted;
    const auto keep = [this, onSuccess = std::move(onSuccess)](const std::shared_ptr<AudioClip>& clip) {
        source->SetClip(clip);
        if (onSuccess) onSuccess(clip);
    };
    loadCR.Replace(this, VOManager::Instance->LoadVoiceOver(wanted, keep, std::move(onFailure)));
}

void VOSource::Stop() {
    loadCR.Stop();
    if (source) source->Stop();
    isPlaying = false;
}

void VOSource::Unload() {
    Stop();
    if (source) source->SetClip(nullptr);
}

}  // namespace Varnel

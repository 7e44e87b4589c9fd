/*
 * Switches voice-over on or off with the language, and downloads clips for callers, who hear the
 * outcome first through their callback and then through the shared events.
 */
#include "frontend/voiceover/vo_manager.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "framework/localization/language_manager.h"
#include "framework/toolkit/singleton.h"

namespace Varnel {

void VOManager::Describe(Fields& fields) {
    _folder.Describe(fields);
    fields("validVOLanguageCodes", validVOLanguageCodes);
}

void VOManager::OnCreate() {
    if (ClaimInstance(Instance, this)) current = this;
    if (LanguageManager::Instance)
        LanguageManager::Instance->OnLanguageChanged.Add(this, &VOManager::HandleLanguageChanged);
}

void VOManager::HandleLanguageChanged(const LocalizationLanguage& language) {
    const auto& codes = validVOLanguageCodes;
    // Codes must match whole: with the default list "en" passes and "en-GB" does not.
    isLanguageValidForVO = std::count(codes.begin(), codes.end(), language.languageCode().ToString()) > 0;
    if (!isLanguageValidForVO) StopAll();
}

void VOManager::StopAll() {
    // The loop runs over a copy, so a source may unregister itself from within Stop.
    for (IVOSource* source : std::vector(sources)) source->Stop();
    InvokeOnStopEvent();
}

Routine VOManager::LoadVoiceOver(std::string key, ClipCallback successCallback, Action failureCallback) {
    // Checked only at the start: a download under way still reports its result if voice-over is
    // turned off meanwhile.
    if (!IsVOEnabled()) co_return;
    // The routine runs on the caller's node, which may outlive this one.
    const Handle<VOManager> self = this;
    key = _folder.Rewrite(key);
    const AudioClip::Download download = co_await _folder.Load(key);
    if (!self) co_return;
    if (download.clip) {
        if (successCallback) successCallback(download.clip);
        OnSuccess.Raise(download.clip);
    } else {
        _folder.LogFailure(key, key, download.error);
        if (failureCallback) failureCallback();
        OnFailure.Raise(key);
    }
}

}  // namespace Varnel

/*
 * Turns a text key into a clip request and remembers the result. FormKey builds the key, and Load
 * compares it with lastPlayedKey to either reuse the kept clip or ask VoiceManager for a new one.
 * Play is a Load whose success callback speaks the clip. Load sets the remembered key and gender
 * before the clip arrives, so lastLoadedClip can be null while the key is already set. Enabling
 * the widget may start a play or a preload.
 */
#include "game_views/voiceover/vo_widget.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/util/log.h"
#include "framework/localization/language_manager.h"
#include "framework/localization/localized_text.h"

namespace Pellam::VO {

void VOWidget::Describe(Fields& fields) {
    fields("keyLookupMode", keyLookupMode);
    fields("localizedText", localizedText);
    fields("staticKey", m_staticKey);
    fields("useGenderPrefixSuffix", m_UseGenderPrefixSuffix);
    fields("prefix", m_prefix);
    fields("suffix", m_suffix);
    fields("enableBehavior", enableBehavior);
    fields("enableDelay", m_enableDelay);
    fields("replayButton", m_ReplayButton);
}

void VOWidget::OnLoaded() {
    if (!localizedText) localizedText = GetComponent<LocalizedText>();
}

void VOWidget::OnCreate() {
    if (localizedText) localizedText->OnRefresh.Add(this, [this] { OnLocalizedTextRefresh.Raise(); });
    if (m_ReplayButton) m_ReplayButton->onClick.Add(this, &VOWidget::Replay);
}

void VOWidget::OnEnable() {
    CheckToEnableAudioReplayButton();
    LanguageManager::Instance->OnLanguageChanged.Add(this, &VOWidget::CheckToEnableAudioReplayButton);
    switch (enableBehavior) {
        case EnableBehavior::None: break;
        case EnableBehavior::PlayOnEnable: PlayAfterEnableDelay(); break;
        case EnableBehavior::PlayOnFirstEnable:
            // An empty key means that nothing has been loaded yet, so an earlier explicit Play
            // also uses up the first time.
            if (lastPlayedKey.empty()) PlayAfterEnableDelay();
            break;
        case EnableBehavior::PreloadOnEnable: Load({}, {}, Gender::Unassigned); break;
    }
}

void VOWidget::OnDisable() {
    if (LanguageManager::Instance) LanguageManager::Instance->OnLanguageChanged.RemoveAll(this);
    // Matching by key leaves the voice alone if it is speaking a different key by now.
    VoiceManager::StopVOWithKey(lastPlayedKey);
}

void VOWidget::PlayAfterEnableDelay() {
    if (m_enableDelay == 0) return Play();
    // Uses the delay to fetch the clip. Play later forms the same key, unless the text has
    // changed, because both use the unassigned gender, and it speaks the kept clip if that has
    // arrived.
    Load({}, {}, Gender::Unassigned);
    StartRoutine(After(m_enableDelay, [this] { Play(); }));
}

void VOWidget::Play(Gender gender) {
    if (m_staticKey.empty() && !localizedText) return Log::Error("No key or LocalizedText assigned!");
    if (localizedText && localizedText->Key().empty()) {
        return Log::Error("LocalizedText was assigned but was not given a key!");
    }
    // Checked before Load, which would remember the key without getting a clip, so that a later
    // Play of the same key would find null.
    if (!VoiceManager::IsVOEnabled()) return;
    const auto onFailure = [this] { OnFailure.Raise(); };
    Load(VoiceManager::PlayVO, onFailure, gender);
}

void VOWidget::Load(ClipCallback onSuccess, Action onFailure, Gender gender) {
    const std::string key = FormKey(gender);
    if (key.empty()) return Log::Error("[VOWidget] Empty Key on gameobject {}", node().name);
    if (key == lastPlayedKey) {
        if (onSuccess) onSuccess(lastLoadedClip);
        return;
    }
    lastPlayedKey = key;
    lastPlayedGender = gender;
    // Also stops the current voice, whichever widget started it, and drops the old clip so that it
    // cannot be replayed under the new key.
    Unload();
    const auto keep = [this, onSuccess](const std::shared_ptr<AudioClip>& clip) {
        lastLoadedClip = clip;
        if (onSuccess) onSuccess(clip);
    };
    loadCR = VoiceManager::LoadVoiceOver(key, Guard(this, keep), onFailure ? Guard(this, onFailure) : Action());
}

// With the prefix "A_", the text key "Intro" and the suffix "_1", the prefixed mode gives
// "A_Intro_1". If gender is in use, VoiceManager then adds its own part, by default "_M" for male:
// "A_Intro_1_M". An unassigned gender adds nothing here.
std::string VOWidget::FormKey(Gender gender) const {
    const std::string textKey = localizedText ? localizedText->Key().ToString() : "";
    std::string key = m_staticKey;
    switch (keyLookupMode) {
        case KeyLookupMode::LocalizedText: key = textKey; break;
        case KeyLookupMode::LocalizedTextWithPrefixAndSuffix:
            // Without a text the key stays empty, not a bare prefix and suffix.
            key = localizedText ? m_prefix + textKey + m_suffix : "";
            break;
        case KeyLookupMode::Static: break;
        case KeyLookupMode::StaticWithPrefixAndSuffix: key = m_prefix + m_staticKey + m_suffix; break;
    }
    const bool isGendered = m_UseGenderPrefixSuffix && gender != Gender::Unassigned;
    return isGendered ? VoiceManager::ApplyGenderSuffix(gender, key) : key;
}

void VOWidget::Stop() {
    loadCR.Stop();
    VoiceManager::StopVO();
}

void VOWidget::Unload() {
    Stop();
    lastLoadedClip.reset();
}

void VOWidget::SetKeySuffix(std::string suffix) {
    m_suffix = std::move(suffix);
    SetToPrefixMode();
}

void VOWidget::SetKeyPrefix(std::string prefix) {
    m_prefix = std::move(prefix);
    SetToPrefixMode();
}

// Setting a prefix or suffix has no effect in the two plain modes, so they move to their prefixed
// forms. A mode that is already prefixed stays as it is.
void VOWidget::SetToPrefixMode() {
    if (keyLookupMode == KeyLookupMode::LocalizedText) keyLookupMode = KeyLookupMode::LocalizedTextWithPrefixAndSuffix;
    if (keyLookupMode == KeyLookupMode::Static) keyLookupMode = KeyLookupMode::StaticWithPrefixAndSuffix;
}

void VOWidget::CheckToEnableAudioReplayButton() {
    if (!m_ReplayButton) return;
    // Without a predicate, VoiceManager alone decides. Its answer depends on the language, which
    // is why OnEnable also subscribes this to language changes.
    m_ReplayButton->node().SetActive((!VOButtonEnabler || VOButtonEnabler()) && VoiceManager::IsVOEnabled());
}

}  // namespace Pellam::VO

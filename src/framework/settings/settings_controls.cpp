/*
 * Moves settings between a panel's controls and a plain set of values, and wires up the switches
 * whose effect is the same in every panel. Load pushes values into the controls, which may run the
 * handlers that BindSwitches added; Read collects them again. The language and glossary managers
 * may be absent, and each use checks for that.
 */
#include "framework/settings/settings_controls.h"

#include "engine/animation/timeline.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/glossary/glossary_manager.h"
#include "framework/localization/language_manager.h"

void SettingsControls::Describe(Fields& fields) {
    fields.Require("masterAudioOnOff", masterAudioOnOff);
    fields.Require("voiceSlider", voiceSlider);
    fields.Require("soundEffectsSlider", soundEffectsSlider);
    fields.Require("backgroundMusicSlider", backgroundMusicSlider);
    fields.Require("languageToggle", languageToggle);
    fields.Require("languageToggleOn", languageToggleOn);
    fields.Require("languageToggleOff", languageToggleOff);
    fields.Require("glossaryLinksOnOff", glossaryLinksOnOff);
    fields.Require("screenReaderOnOff", screenReaderOnOff);
    fields.Require("confirmButton", confirmButton);
    fields.Require("exitToTitleButton", exitToTitleButton);
    fields("toOnTimeline", toOnTimeline);
    fields("toOffTimeline", toOffTimeline);
}

// The handlers keep `this` and a reference to the event, so both must live as long as the handlers
// can be called.
void SettingsControls::BindSwitches(Component& panel, const Event<bool>& onScreenReaderChange) {
    languageToggle->onValueChanged.Add(&panel, [this](bool on) {
        if (LanguageManager::Instance)
            LanguageManager::Instance->ChangeLanguage(on ? *languageToggleOn : *languageToggleOff);
    });
    glossaryLinksOnOff->onValueChanged.Add(&panel, [](bool on) {
        if (GlossaryManager::Instance) GlossaryManager::Instance->SetLinksEnabled(on);
    });
    screenReaderOnOff->onValueChanged.Add(&panel, [this, &onScreenReaderChange](bool on) {
        // The music is silenced before the event is raised, so listeners find the slider at 0
        // already. Switching the reader off does not bring the old volume back.
        if (on) backgroundMusicSlider->SetValue(0);
        onScreenReaderChange.Raise(on);
    });
}

void SettingsControls::FollowLibraryVoiceOver() {
    if (LibraryVoiceOver::current) voiceSlider->SetInteractable(LibraryVoiceOver::current->IsVOEnabled());
}

void SettingsControls::Load(const Values& values) {
    masterAudioOnOff->SetIsOn(values.masterAudio);
    voiceSlider->SetValue(values.voiceVolume);
    FollowLibraryVoiceOver();
    soundEffectsSlider->SetValue(values.soundEffectsVolume);
    backgroundMusicSlider->SetValue(values.bgmVolume);
    if (const LanguageManager* languages = LanguageManager::Instance) {
        // A language code that is not found leaves the toggle as it was. Otherwise the comparison
        // is by address, so every language but the very object in languageToggleOn shows as off.
        if (const auto* language = languages->FindLanguage(values.languageCode)) {
            languageToggle->SetIsOn(language == languageToggleOn.get());
        }
    }
    glossaryLinksOnOff->SetIsOn(values.glossaryLinksEnabled);
}

SettingsControls::Values SettingsControls::Read() const {
    // The manager comes first because its current language may be neither of the toggle's two. The
    // toggle decides only without a manager.
    const LocalizationLanguage& language = LanguageManager::Instance ? LanguageManager::Instance->Current()
                                           : languageToggle->isOn()  ? *languageToggleOn
                                                                     : *languageToggleOff;
    // The values are matched by position, so this order must follow the fields of Values; swapped
    // volumes would still compile.
    return {masterAudioOnOff->isOn(),           voiceSlider->value(),
            soundEffectsSlider->value(),        backgroundMusicSlider->value(),
            language.languageCode().ToString(), glossaryLinksOnOff->isOn()};
}

/*
 * Joins the settings controls to the audio mixer and the save manager. A volume control acts on
 * the mixer as soon as it changes, while the record is handed over separately, by Confirm or after
 * a load has ended. Opening fills the controls from the saved record again, so unconfirmed changes
 * do not carry over.
 */
#include "frontend/panels/settings_panel.h"

#include "engine/animation/timeline.h"
#include "engine/audio/audio_mixer.h"
#include "engine/data/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/localization/language_manager.h"
#include "framework/toolkit/extensions.h"
#include "online/publisher_stack/save_manager.h"

namespace Varnel::UI {

void SettingsPanel::Describe(Fields& fields) {
    UIRoot::Describe(fields);
    _controls.Describe(fields);
    fields.Require("masterAudioMixer", masterAudioMixer);
    fields("masterVolumeParam", masterVolumeParam);
    fields("voiceVolumeParam", voiceVolumeParam);
    fields("soundEffectsVolumeParam", soundEffectsVolumeParam);
    fields("BGMVolumeParam", BGMVolumeParam);
    fields("lowerBoundDb", LOWER_BOUND_DB);
    fields("upperBoundDb", UPPER_BOUND_DB);
    fields("offDb", OFF_DB);
    fields("titleScreenSceneName", titleScreenSceneName);
}

void SettingsPanel::HandleInitialize() {
    // Master volume is a switch and not a slider: with the default bounds, on sends 0 dB and off
    // sends -80 dB.
    _controls.masterAudioOnOff->onValueChanged.Add(
        this, [this](bool on) { masterAudioMixer->SetFloat(masterVolumeParam, on ? UPPER_BOUND_DB : OFF_DB); });
    BindVolume(*_controls.voiceSlider, voiceVolumeParam);
    BindVolume(*_controls.soundEffectsSlider, soundEffectsVolumeParam);
    BindVolume(*_controls.backgroundMusicSlider, BGMVolumeParam);
    _controls.BindSwitches(*this, OnScreenReaderChange);
    // Clicks are ignored while Confirm is still playing the closing animation; otherwise each one
    // would start it over.
    _controls.confirmButton->onClick.Add(this, [this] {
        if (!_confirming) _confirming.Replace(this, Confirm());
    });
    SaveManager::Instance->OnLoadEnd.Add(this, &SettingsPanel::HandleLoadEnd);
}

void SettingsPanel::BindVolume(Slider& slider, const std::string& parameter) {
    // The parameter name is copied into the handler, which outlives this call. Changing the field
    // later does not redirect a slider that is already bound.
    slider.onValueChanged.Add(
        this, [this, parameter](float value) { masterAudioMixer->SetFloat(parameter, MapSliderValueToDb(value)); });
}

// Zero is a case of its own, so that the bottom of a slider is silence and not just quiet. With
// the defaults 100 gives 0 dB, while 0 gives -80 dB and not the -32 dB at which the range starts.
float SettingsPanel::MapSliderValueToDb(float value) const {
    return value == 0 ? OFF_DB : Extensions::Map(value, 0, 100, LOWER_BOUND_DB, UPPER_BOUND_DB);
}

// OpenWith raises OnOpen before the record is loaded below, so a listener to that event still
// finds the controls' earlier values.
void SettingsPanel::HandleOpen() {
    OpenWith(_controls.toOnTimeline);
    if (LanguageManager::Instance) {
        LanguageManager::Instance->OnLanguageChanged.AddUnique(this, &SettingsPanel::HandleLanguageChanged);
    }
    LoadSettings(SaveManager::Instance->Settings());
    // There is no way out to the title while the title scene is itself loaded.
    _controls.exitToTitleButton->node().SetActive(!World::Get().IsSceneLoaded(titleScreenSceneName));
}

void SettingsPanel::HandleClose() {
    UIRoot::HandleClose();
    if (LanguageManager::Instance) {
        LanguageManager::Instance->OnLanguageChanged.Remove(this, &SettingsPanel::HandleLanguageChanged);
    }
}

Routine SettingsPanel::Confirm() {
    // The record is handed over after the animation but before Close, so listeners to OnClose find
    // it already with the save manager.
    co_await PlayToEnd(_controls.toOffTimeline);
    SetSettings();
    Close();
}

void SettingsPanel::LoadSettings(const SavedSettings& savedSettings) { _controls.Load(savedSettings); }

void SettingsPanel::SetSettings() { SaveManager::Instance->SetSettings(_controls.ToCustomRecord<SavedSettings>()); }

void SettingsPanel::HandleLoadEnd() {
    LoadSettings(SaveManager::Instance->Settings());
    SetSettings();
}

}  // namespace Varnel::UI

/// The publisher library's settings: volumes go to an audio mixer in decibels, and the record to its save manager.
/// Only the confirm button keeps the record; closed from outside, the panel goes at once and keeps nothing.
#pragma once

#include "framework/settings/settings_controls.h"
#include "frontend/panels/ui_root.h"

class AudioMixer;
struct SavedSettings;

namespace Varnel::UI {

class SettingsPanel : public UIRoot {
public:
    Event<bool> OnScreenReaderChange;

    void LoadSettings(const SavedSettings& savedSettings);
    /// Hands what the controls show to the save manager.
    void SetSettings();
    float MapSliderValueToDb(float value) const;

    void Describe(Fields& fields) override;

private:
    void HandleInitialize() override;
    void HandleOpen() override;
    void HandleClose() override;
    void BindVolume(Slider& slider, const std::string& parameter);
    void HandleLoadEnd();
    void HandleLanguageChanged() { _controls.FollowLibraryVoiceOver(); }
    Routine Confirm();

    SettingsControls _controls;
    std::shared_ptr<AudioMixer> masterAudioMixer;
    std::string masterVolumeParam = "MasterVolume";
    std::string voiceVolumeParam = "VoiceVolume";
    std::string soundEffectsVolumeParam = "SoundEffectsVolume";
    std::string BGMVolumeParam = "BGMVolume";
    float LOWER_BOUND_DB = -32;
    float UPPER_BOUND_DB = 0;
    float OFF_DB = -80;
    std::string titleScreenSceneName = "Frontend";
    RoutineHandle _confirming;
};

}  // namespace Varnel::UI

/// The player's settings for sound, language and glossary links, and the way back to the title. Its master switch and
/// the game's mute are one thing, and each change takes effect and enters the session at once.
#pragma once

#include "framework/settings/settings_controls.h"
#include "framework/views/base_view.h"
#include "game/session/saved_settings.h"

class GenericMessageView;

class PMSettingsPanel : public BaseView {
public:
    Event<> OnSettingsOpen;
    Event<> OnSettingsClosed;
    Event<bool> OnScreenReaderChange;

    void Show() override;
    /// Plays the closing animation, and hides at its end.
    void Hide() override;
    void CloseAtOnce();

    /// Puts the record into the controls, and into effect whether or not a control had to move.
    void LoadSettings(PMSavedSettings savedSettings);
    /// Makes the controls the session's saved settings.
    void SetSettings();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void AdoptWhatIsHeard();
    void ApplySound();
    Routine Close_CR();

    void HandleLanguageChanged();
    void HandleExitToTitle();

    SettingsControls _controls;
    Handle<GenericMessageView> exitToTitleDialog;
    int settingsPanelSortingOrder = 10;

    int oldParentSortingOrder = 0;
    RoutineHandle _closing;
};

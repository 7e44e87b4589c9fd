/// What lies over every screen: the help button, the saving indicator, and the gear with its settings panel.
#pragma once

#include "framework/views/base_view.h"

class Animator;
class Button;
class PMSettingsPanel;

class OverlayView : public BaseView {
public:
    Event<> OnSettingsOpen;
    Event<> OnSettingsClosed;

    /// Closes the settings panel with it.
    void Hide() override;
    /// Also while the panel plays its closing animation.
    bool isSettingsOpen() const;

    void ShowHelpButton();
    void HideHelpButton();
    void EnableHelpButton();
    void DisableHelpButton();

    // These two go away by themselves.
    void ShowSavingIndicator();
    void ShowHelpCallout();
    void HideHelpCallout();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void RaiseForAWhile(Animator& animator, const char* parameter, float seconds);
    void HandleHelpClick();
    void HandleSettingsClick();

    Handle<Animator> _animator;
    Handle<Button> _buttonHelp;
    Handle<Button> _buttonSettingsMenu;
    Handle<Animator> _savingAnimator;
    Handle<PMSettingsPanel> _settingsPanel;
};

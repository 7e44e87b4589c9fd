/*
 * Handles the clicks on the help button and the gear, and raises animator switches that drop again
 * after a set time. The settings panel does its own work; this view opens and closes it and passes
 * its two events on to its own listeners.
 */
#include "game_views/overlay/overlay_view.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/views/view_manager.h"
#include "game/game.h"
#include "game_views/help/help_view.h"
#include "game_views/overlay/settings_panel.h"
#include "game_views/request/decision_support_ui.h"

namespace {

constexpr float SAVING_SECONDS = 1;
constexpr float CALLOUT_SECONDS = 30;

}  // namespace

void OverlayView::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("buttonHelp", _buttonHelp);
    fields.Require("buttonSettingsMenu", _buttonSettingsMenu);
    fields.Require("savingAnimator", _savingAnimator);
    fields.Require("settingsPanel", _settingsPanel);
}

void OverlayView::OnCreate() {
    _buttonHelp->onClick.Add(this, &OverlayView::HandleHelpClick);
    _buttonSettingsMenu->onClick.Add(this, &OverlayView::HandleSettingsClick);
    _settingsPanel->OnSettingsOpen.Add(this, [this] { OnSettingsOpen.Raise(); });
    _settingsPanel->OnSettingsClosed.Add(this, [this] { OnSettingsClosed.Raise(); });
}

void OverlayView::Hide() {
    // The panel's own Hide would wait for an animation. This way its settings are stored and the
    // canvas order is restored before the overlay goes.
    _settingsPanel->CloseAtOnce();
    BaseView::Hide();
}

bool OverlayView::isSettingsOpen() const { return _settingsPanel->isShown(); }

void OverlayView::ShowHelpButton() { _buttonHelp->node().SetActive(true); }

void OverlayView::HideHelpButton() {
    _buttonHelp->node().SetActive(false);
    // A game that was left with the finance report open would otherwise lock the button for the next one.
    EnableHelpButton();
}

void OverlayView::EnableHelpButton() { _buttonHelp->SetInteractable(true); }

void OverlayView::DisableHelpButton() { _buttonHelp->SetInteractable(false); }

void OverlayView::ShowSavingIndicator() { RaiseForAWhile(*_savingAnimator, "On", SAVING_SECONDS); }

void OverlayView::ShowHelpCallout() { RaiseForAWhile(*_animator, "HelpTutorial", CALLOUT_SECONDS); }

void OverlayView::HideHelpCallout() { _animator->SetBool("HelpTutorial", false); }

// Only the pointer to the name is kept during the wait, so it must outlive it, as the callers'
// string literals do. The routine is started on the animator that it will touch, not on this view.
void OverlayView::RaiseForAWhile(Animator& animator, const char* parameter, float seconds) {
    if (!animator.isInitialized()) return;
    animator.SetBool(parameter, true);
    animator.StartRoutine(After(seconds, [&animator, parameter] { animator.SetBool(parameter, false); }));
}

void OverlayView::HandleHelpClick() {
    HideHelpCallout();
    if (DecisionSupportUI* guide = Game::instance->GetActiveDecisionSupportUI()) guide->Close();
    ViewManager::View<HelpView>().Show();
}

// During the closing animation the panel still counts as open, so a click then calls Hide again,
// which ignores it.
void OverlayView::HandleSettingsClick() { isSettingsOpen() ? _settingsPanel->Hide() : _settingsPanel->Show(); }

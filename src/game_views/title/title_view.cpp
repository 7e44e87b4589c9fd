/*
 * Binds one edition's title screen to the menu's events. OnCreate chooses the screen first, since
 * the other methods reach its buttons and animator through _activeTitleScreen. Show() leaves the
 * cinematic to the splash's completion, while Show(true) hides the splash and starts it at once.
 * The continue button depends on two states, its own flag and whether the buttons are usable, so
 * SetContinueEnabled and SetButtonsUsable each take the other's into account.
 */
#include "game_views/title/title_view.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/audio/sound_manager.h"
#include "framework/behaviours/state_listener.h"
#include "framework/views/view_manager.h"
#include "game/game.h"
#include "game_views/front/generic_message_view.h"
#include "game_views/title/game_splash.h"
#include "game_views/title/versioned_title_screen.h"
#include "online/game_stack/save_manager.h"

void TitleView::Describe(Fields& fields) {
    fields.Require("versionedTitleScreens", _versionedTitleScreens);
    fields.Require("splash", _splash);
}

void TitleView::OnCreate() {
    ChooseTitleScreen();
    _activeTitleScreen->newGameButton().onClick.Add(this, &TitleView::HandleNewGameClick);
    _activeTitleScreen->continueButton().onClick.Add(this, &TitleView::HandleContinueClick);
    _activeTitleScreen->creditsButton().onClick.Add(this, &TitleView::HandleCreditsClick);
    _activeTitleScreen->changeVersionButton().onClick.Add(this, &TitleView::HandleChangeVersionClick);
    _splash->onComplete.Add(this, &TitleView::HandleSplashComplete);
}

void TitleView::ChooseTitleScreen() {
    const std::string& code = Game::GameVersion().versionCode;
    for (VersionedTitleScreen* screen : _versionedTitleScreens) {
        // The loop does not stop at a match, so the last of several screens with the same code
        // wins.
        if (screen->versionCode() == code) _activeTitleScreen = screen;
    }
    if (!_activeTitleScreen) throw DataError(description() + " has no title screen for the edition " + code);
    for (const auto& screen : _versionedTitleScreens) screen->node().SetActive(screen == _activeTitleScreen);
}

Animator& TitleView::activeAnimator() const { return _activeTitleScreen->cinematicAnimator(); }

void TitleView::Show() {
    BaseView::Show();
    DisableResume();
    _activeTitleScreen->changeVersionButton().node().SetActive(true);
}

void TitleView::Show(bool skipSplash) {
    BaseView::Show();
    if (skipSplash) {
        // Hiding the splash does not raise its onComplete, so the cinematic is started here, and
        // onSplashComplete is not raised on this path.
        _splash->Hide();
        StartCinematic();
    }
    SetContinueEnabled(SaveManager::instance && SaveManager::instance->HasAnySave());
    EnableButtons();
}

void TitleView::HandleSplashComplete() {
    StartCinematic();
    onSplashComplete.Raise();
}

void TitleView::StartCinematic() {
    activeAnimator().SetBool("On", true);
    SoundManager::PlaySFX("title_screen");
}

void TitleView::SetContinueEnabled(bool enabled) {
    // Kept so that a later EnableButtons does not make the button usable while continuing is off.
    _isContinueEnabled = enabled;
    Button& button = _activeTitleScreen->continueButton();
    button.node().SetActive(enabled);
    // News of a save may arrive after the buttons were last enabled.
    button.SetInteractable(enabled && _activeTitleScreen->newGameButton().interactable());
}

void TitleView::SetButtonsUsable(bool usable) {
    _activeTitleScreen->newGameButton().SetInteractable(usable);
    _activeTitleScreen->continueButton().SetInteractable(usable && _isContinueEnabled);
    _activeTitleScreen->creditsButton().SetInteractable(usable);
    _activeTitleScreen->changeVersionButton().SetInteractable(usable);
}

void TitleView::HandleNewGameClick() {
    // With no handler the buttons would be disabled with nobody to take the player onward or
    // enable them again.
    if (!onNewGame.hasHandlers()) return;
    onNewGame.Raise();
    DisableButtons();
}

void TitleView::HandleChangeVersionClick() {
    // The click itself raises nothing: the event waits in the action that the popup receives.
    const Action accept = Guard(this, [this] { onChangeVersion.Raise(); });
    ViewManager::View<GenericMessageView>().Show("Core/TitleScreen/Popup/GameSelectHeader",
                                                 "Core/TitleScreen/Popup/GameSelectMessage", "Core/Login/Button/Cancel",
                                                 "Core/Titlescreen/NewGame/Button/Confirm", {}, accept, false);
}

void TitleView::AnimateOut(Action onComplete) {
    _onAnimateOutComplete = std::move(onComplete);
    Animator& animator = activeAnimator();
    // Subscribed before the flag changes, so that the entry into "Off" is not missed. If
    // AnimateOut is called again before the exit ends, there is still one subscription, and the
    // newer callback replaces the older, which then never runs.
    StateListener::Require(animator, "Off").onStateEnter.AddUnique(this, &TitleView::HandleOff);
    animator.SetBool("On", false);
    // A screen that has not come in yet has no exit to play.
    if (animator.stateName() == "Off") animator.Play("Off");
}

void TitleView::HandleOff(StateListener& listener) {
    listener.onStateEnter.Remove(this, &TitleView::HandleOff);

    // The callback is moved out before it runs, which leaves the field empty for the next exit.
    // With an empty callback the view is still hidden.
    if (const Action onComplete = std::exchange(_onAnimateOutComplete, nullptr)) onComplete();
    Hide();
}

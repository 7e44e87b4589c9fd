/// The main menu: the chosen edition's title screen, behind the splash. It only reports which button was pressed.
#pragma once

#include "framework/views/base_view.h"

class Animator;
class GameSplash;
class VersionedTitleScreen;

class TitleView : public BaseView {
public:
    /// The buttons are disabled afterwards, until EnableButtons.
    Event<> onNewGame;
    Event<> onContinue;
    Event<> onCredits;
    /// The player has confirmed it.
    Event<> onChangeVersion;
    Event<> onSplashComplete;

    /// Starts with the splash, and without the continue button.
    void Show() override;
    /// Offers to continue if there is a save.
    void Show(bool skipSplash);
    /// Plays the exit, calls `onComplete` and then hides the view.
    void AnimateOut(Action onComplete);

    void EnableResume() { SetContinueEnabled(true); }
    void DisableResume() { SetContinueEnabled(false); }
    void EnableButtons() { SetButtonsUsable(true); }
    void DisableButtons() { SetButtonsUsable(false); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Animator& activeAnimator() const;
    void ChooseTitleScreen();
    void StartCinematic();
    void SetContinueEnabled(bool enabled);
    void SetButtonsUsable(bool usable);

    void HandleSplashComplete();
    void HandleNewGameClick();
    void HandleContinueClick() { onContinue.Raise(); }
    void HandleCreditsClick() { onCredits.Raise(); }
    void HandleChangeVersionClick();
    void HandleOff(StateListener& listener);

    std::vector<Handle<VersionedTitleScreen>> _versionedTitleScreens;
    Handle<GameSplash> _splash;

    Handle<VersionedTitleScreen> _activeTitleScreen;
    Action _onAnimateOutComplete;
    bool _isContinueEnabled = false;
};

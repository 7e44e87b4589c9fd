#pragma once

#include "game/states/state_game.h"

/// The title menu: a new game, a continued one, the credits or another edition.
class Game::StateTitle : public StateGame {
public:
    using StateGame::StateGame;

    void Enter() override;
    Utils::FSM::State* Update() override;

private:
    /// A step of the title that fails leaves the loading view up, or the title without its buttons, for good.
    void RecoverFromFailedStep();
    void BeginLoading();
    /// The loading view stays up for a second at least, rather than flash.
    Routine FinishLoadingSecond() const;
    /// Closes the title screen, if it is open, and then runs the step behind the loading view.
    void AnimateOut(void (StateTitle::*step)());
    Routine AskSaveManager(void (StateTitle::*step)());
    void ShowConnectionLost(void (StateTitle::*retry)());
    void ReturnToTitleScreen();

    Routine HandleTitleViewsLoaded_CR();
    /// Subscribes to the title and credits views, once however often it is called.
    void ListenToTitleViews();
    void HandleSplashComplete();
    void OfferContinue();
    void HandleCredits();
    void HandleChangeVersion();
    Routine HandleChangeVersion_CR();

    void HandleContinue() { AnimateOut(&StateTitle::ResumeGame_AnimateOut); }
    void ResumeGame_AnimateOut();
    void ResumeGame_Success();
    Routine ResumeGame_Success_CR();
    void ResumeGame_Failure();

    void HandleNewGame();
    void NewGame_Confirm();
    void NewGame_Request() { AnimateOut(&StateTitle::NewGame_Request_AnimateOut); }
    void NewGame_Request_AnimateOut();
    void NewGame_Failure();

    /// The end of every way from the title into a game.
    Routine LoadGameViews(bool startNewGame);
    void HandleGameViewsLoaded(bool startNewGame);

    /// The routine of the step under way, from the loading of the title to that of a game.
    RoutineHandle _step;
    double _timeLoadStart = 0;
    DifficultyType _difficulty = DifficultyType::Normal;
    bool _hasTriedReconnection = false;
    /// What the player had set on the title screen, kept while a saved game loads.
    PMSavedSettings _titleScreenSettings;
};

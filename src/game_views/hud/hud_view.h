/// The head-up display: the three meters with their flags, the county's name, the year's dial and the tax button.
#pragma once

#include "engine/data/template.h"
#include "framework/views/base_view.h"
#include "game/game.h"

class Animator;
class Button;
class Fader;
class HudFlagLanes;
class HudMeter;
class Image;
class Label;

class HUDView : public BaseView {
public:
    /// The tax button has opened the finance report, and that report has closed.
    Event<> onTaxesOpened;
    Event<> onTaxesClosed;

    /// With `countUp` the meters start at 0, and rise to the session's values once no tutorial is in the way.
    void Show(bool countUp);
    void Show() override { Show(false); }
    void Hide() override;

    void EnableTaxButton();
    void DisableTaxButton();
    /// Points at the tax button for a while.
    void ShowTaxTutorial();

    // The looks of the dial. They outlast a hiding of the display.
    void EnableTimer() { SetTimerLook(false, _isTimerPanicking); }
    void DisableTimer() { SetTimerLook(true, _isTimerPanicking); }
    void EnablePanicTimer() { SetTimerLook(_isTimerPaused, true); }
    void DisablePanicTimer() { SetTimerLook(_isTimerPaused, false); }

    void EnableFader();
    void DisableFader();
    /// Shakes the funds meter.
    void PlayNoMoney();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Subscribe();
    void Unsubscribe();
    Routine CountUp_CR();

    void HandleFundsChanged(Game::MeterData data, const TextFunction& message);
    void HandleApprovalChanged(Game::MeterData data, bool isPenalty, const TextFunction& message);
    void HandlePopulationChanged(Game::MeterData data, bool isPenalty, const TextFunction& message);
    void HandleSalesTaxChanged(float /*oldValue*/, float newValue) { ShowSalesTax(newValue); }
    void HandleYearChanged();
    void HandleTimeChanged(float time, float duration);
    void HandleNameChanged();
    void HandleLanguageChange();
    void HandleTaxClick();
    void HandleFinanceClosed(BaseView& view);
    void HandleCloseTaxTutorialClick();

    void ShowFundsFlag(Game::MeterData data, const TextFunction& message);
    void ShowApprovalFlag(int delta, bool isPenalty, const TextFunction& message);
    void ShowPopulationFlag(int delta, bool isPenalty, const TextFunction& message);
    void ShowApprovalState(int approval);
    void ShowSalesTax(float rate);
    void SetTimerLook(bool paused, bool panicking);

    Handle<Animator> _animator;
    Handle<HudMeter> _funds;
    Handle<HudMeter> _approval;
    Handle<HudMeter> _population;
    Handle<HudFlagLanes> _flags;
    Handle<Label> _textYear;
    Handle<Label> _textTax;
    Handle<Label> _textTaxLabel;
    Handle<Label> _nameTMP;
    Handle<Image> _imageTimerFill;
    Handle<Node> _timerHand;
    Handle<Button> _buttonTax;
    Handle<Button> _buttonCloseTaxTutorial;
    TemplatePtr _prefabFader;
    int taxButtonTutorialDuration = 20;

    Handle<Fader> _fader;
    bool _isTimerPaused = false;
    bool _isTimerPanicking = false;
};

/*
 * Keeps the display in step with the running session. Showing it writes the current state and then
 * subscribes to the game's events; hiding it unsubscribes and clears the flags. A meter's handler
 * adds a flag and a sound when the change is not 0, and sends the meter counting to its new value.
 * The opening count-up goes through these same handlers. The tax button is disabled when it opens
 * the finance report, and enabled again when that report hides.
 */
#include "game_views/hud/hud_view.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/util/utf8.h"
#include "framework/audio/sound_manager.h"
#include "framework/localization/language_manager.h"
#include "framework/views/view_manager.h"
#include "game/election.h"
#include "game_views/common/fader.h"
#include "game_views/finance/finance_view.h"
#include "game_views/help/tutorial_view.h"
#include "game_views/hud/hud_flag_lanes.h"
#include "game_views/hud/hud_meter.h"
#include "game_views/overlay/overlay_view.h"
#include "game_views/request/decision_support_ui.h"

namespace {

using FlagType = HudFlagLanes::FlagType;

/// The values of the animator's "ApprovalMeter/Winning".
enum class ApprovalState { Winning = 1, Losing, Alarming };

// Compared with less-than, so a sum of 9,999 is written out and one of 10,000 is already
// abbreviated.
constexpr int ABBREVIATED_FROM = 10'000;
constexpr float COUNT_UP_DELAY = 0.5f;

Session& CurrentSession() { return Game::instance->session; }

std::string EmptyStringFunc() { return {}; }

// Gives back a function, so the text is put together when it is called and not here. Everything is
// captured by value because the caller's locals are gone by then. The sign comes from the delta
// and the amount has to come without one: a delta of -5 with the amount "5%" begins "-5% ". A
// delta of 0 would get a minus, so the handlers ask for no flag in that case.
HudFlag::Content FlagText(int delta, TextFunction amount, TextFunction message) {
    return [=] { return (delta > 0 ? "+" : "-") + amount() + " " + message(); };
}

}  // namespace

void HUDView::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("funds", _funds);
    fields.Require("approval", _approval);
    fields.Require("population", _population);
    fields.Require("flags", _flags);
    fields.Require("textYear", _textYear);
    fields.Require("textTax", _textTax);
    fields.Require("textTaxLabel", _textTaxLabel);
    fields.Require("textName", _nameTMP);
    fields.Require("imageTimerFill", _imageTimerFill);
    fields.Require("timerHand", _timerHand);
    fields.Require("buttonTax", _buttonTax);
    fields.Require("buttonCloseTaxTutorial", _buttonCloseTaxTutorial);
    fields.Require("prefabFader", _prefabFader);
    fields("taxButtonTutorialDuration", taxButtonTutorialDuration);
}

void HUDView::OnCreate() {
    _fader = &Fader::MountBehind(*_prefabFader, node());
    _buttonTax->onClick.Add(this, &HUDView::HandleTaxClick);
    _buttonCloseTaxTutorial->onClick.Add(this, &HUDView::HandleCloseTaxTutorialClick);
}

void HUDView::Show(bool countUp) {
    if (isShown()) return;
    BaseView::Show();

    const Session& session = CurrentSession();
    _funds->Set(countUp ? 0 : session.funds);
    _approval->Set(countUp ? 0 : session.approval);
    _population->Set(countUp ? 0 : session.population);
    // The alarm of low approval is not for a 0 that has merely yet to be counted up.
    ShowApprovalState(session.approval);
    // After a count-up the real rate arrives through HandlePopulationChanged, which writes the tax
    // again.
    ShowSalesTax(countUp ? 0 : session.salesTax);
    HandleNameChanged();
    HandleYearChanged();
    HandleTimeChanged(session.time, Game::instance->settings().years.at(session.year).duration);
    // Hands the remembered looks to the animator again, since they are kept in this view across a
    // hiding.
    SetTimerLook(_isTimerPaused, _isTimerPanicking);
    Subscribe();
    if (countUp) StartRoutine(CountUp_CR());
}

void HUDView::Hide() {
    // Goes before the clearing, so that no event can put a new flag into the emptied lanes.
    Unsubscribe();
    _flags->Clear();
    BaseView::Hide();
}

void HUDView::Subscribe() {
    Game& game = *Game::instance;
    game.onFundsChanged.Add(this, &HUDView::HandleFundsChanged);
    game.onApprovalChanged.Add(this, &HUDView::HandleApprovalChanged);
    game.onPopulationChanged.Add(this, &HUDView::HandlePopulationChanged);
    game.onSalesTaxChanged.Add(this, &HUDView::HandleSalesTaxChanged);
    game.onYearChanged.Add(this, &HUDView::HandleYearChanged);
    game.onTimeChanged.Add(this, &HUDView::HandleTimeChanged);
    game.onCountyNameChanged.Add(this, &HUDView::HandleNameChanged);
    LanguageManager::Instance->OnLanguageChanged.Add(this, &HUDView::HandleLanguageChange);
}

void HUDView::Unsubscribe() {
    // Has to name the same events as Subscribe. One that is added there but left out here would go
    // on calling its handler while the display is hidden, and would be subscribed again at the
    // next Show.
    Game& game = *Game::instance;
    for (EventBase* event :
         std::initializer_list<EventBase*>{&game.onFundsChanged, &game.onApprovalChanged, &game.onPopulationChanged,
                                           &game.onSalesTaxChanged, &game.onYearChanged, &game.onTimeChanged,
                                           &game.onCountyNameChanged, &LanguageManager::Instance->OnLanguageChanged}) {
        event->RemoveAll(this);
    }
}

Routine HUDView::CountUp_CR() {
    co_await Seconds(COUNT_UP_DELAY);
    while (ViewManager::IsShown<TutorialView>()) co_await NextFrame();

    // Read after the wait, so the count ends at what the session holds by now and not at what it
    // held when the display appeared.
    const Session& session = CurrentSession();
    // Each value is presented as one change from 0 to itself, which brings the flag, the sound and
    // the count along. Funds of 5,000 arrive as a delta of 5,000; a value of 0 gives no flag. The
    // flags carry no message, and none of the changes is a penalty.
    HandleFundsChanged({session.funds, 0, session.funds}, EmptyStringFunc);
    HandleApprovalChanged({session.approval, 0, session.approval}, false, EmptyStringFunc);
    HandlePopulationChanged({session.population, 0, session.population}, false, EmptyStringFunc);
}

void HUDView::HandleFundsChanged(Game::MeterData data, const TextFunction& message) {
    if (data.delta != 0) ShowFundsFlag(data, message);
    _funds->CountTo(data.newValue);
}

void HUDView::HandleApprovalChanged(Game::MeterData data, bool isPenalty, const TextFunction& message) {
    // The state follows the new value at once, while the number on the meter is still on its way
    // there.
    ShowApprovalState(data.newValue);
    if (data.delta != 0) {
        _animator->SetTrigger(data.delta > 0 ? "ApprovalMeter/Positive" : "ApprovalMeter/Negative");
        ShowApprovalFlag(data.delta, isPenalty, message);
    }
    _approval->CountTo(data.newValue);
}

void HUDView::HandlePopulationChanged(Game::MeterData data, bool isPenalty, const TextFunction& message) {
    if (data.delta != 0) ShowPopulationFlag(data.delta, isPenalty, message);
    // Writes the monthly income anew whenever the population changes, and in a count-up replaces
    // the rate of 0 that Show wrote.
    ShowSalesTax(CurrentSession().salesTax);
    _population->CountTo(data.newValue);
}

// Spending is what funds are for, so it neither looks nor sounds like a penalty.
void HUDView::ShowFundsFlag(Game::MeterData data, const TextFunction& message) {
    // The size is the distance between the two totals, while the sign in front comes from the
    // delta. Going from 12,000 to 4,500 gives 7,500, which is below the limit and is written out.
    const auto amount = [dollars = std::abs(data.newValue - data.oldValue)] {
        return dollars < ABBREVIATED_FROM ? Game::ParseCost(dollars, true) : Game::AbbreviateNumber(dollars, true);
    };
    SoundManager::PlaySFX("goodnotify");
    _flags->ShowFlag(FlagText(data.delta, amount, message), true, FlagType::Funds);
}

// The sound goes by the penalty mark and the look by the sign. A drop that is not marked as a
// penalty therefore looks negative but plays "goodnotify".
void HUDView::ShowApprovalFlag(int delta, bool isPenalty, const TextFunction& message) {
    const auto amount = [delta] { return std::to_string(std::abs(delta)) + "%"; };
    SoundManager::PlaySFX(isPenalty ? "badnotify" : "goodnotify");
    _flags->ShowFlag(FlagText(delta, amount, message), delta > 0, FlagType::Approval);
}

void HUDView::ShowPopulationFlag(int delta, bool isPenalty, const TextFunction& message) {
    const auto amount = [delta] {
        return delta < ABBREVIATED_FROM ? Game::ParseCost(std::abs(delta), false)
                                        : Game::AbbreviateNumber(delta, false);
    };
    SoundManager::PlaySFX(isPenalty ? "populationminus" : "populationplus");
    _flags->ShowFlag(FlagText(delta, amount, message), delta > 0, FlagType::Population);
}

void HUDView::ShowApprovalState(int approval) {
    ApprovalState state = IsReelected(approval) ? ApprovalState::Winning : ApprovalState::Losing;
    // Tested last, so the alarm overrides the election's outcome. With a threshold of 30, an
    // approval of 29 is alarming, while 30 still goes by IsReelected.
    if (approval < Game::instance->settings().lowApprovalPenaltyThreshold) state = ApprovalState::Alarming;
    _animator->SetInteger("ApprovalMeter/Winning", static_cast<int>(state));
}

void HUDView::ShowSalesTax(float rate) {
    const std::string income = Game::ParseCost(Game::instance->GetMonthlyRevenue(rate), true);
    _textTax->SetText("+" + Localize("HUDView/MonthlyTaxShort", income));
    // The rate is a fraction, so 0.07 shows as 7%. It is rounded because a float times 100 can
    // land just below the whole number, which a plain cast would cut down by one.
    _textTaxLabel->SetText(std::to_string(RoundToInt(rate * 100)) + "%");
}

// The session counts its years from 0 and the player sees them from 1.
void HUDView::HandleYearChanged() { _textYear->SetText(Localize("HUDView/Year", CurrentSession().year + 1)); }

void HUDView::HandleTimeChanged(float time, float duration) {
    // The dial runs down: at 30 of 120 the share left is 0.75, which fills three quarters and
    // turns the hand to 270 degrees. A time past the duration stays at 0.
    const float left = Clamp01(1 - time / duration);
    _imageTimerFill->SetFillAmount(left);
    _timerHand->SetLocalRotation(left * 360);
}

void HUDView::HandleNameChanged() {
    const Session& session = CurrentSession();
    _nameTMP->SetText(Utf8::ToUpper(Game::FullCountyName(session.countyName, session.countyType)));
}

void HUDView::HandleLanguageChange() {
    HandleNameChanged();
    HandleYearChanged();
    ShowSalesTax(CurrentSession().salesTax);
    // Writes the number that is on screen and not the session's, so a count under way simply goes
    // on.
    _funds->Refresh();
    _population->Refresh();
}

void HUDView::HandleTaxClick() {
    // First, because closing the guide enables the button.
    if (DecisionSupportUI* guide = Game::instance->GetActiveDecisionSupportUI()) guide->Close();
    DisableTaxButton();
    ViewManager::View<OverlayView>().DisableHelpButton();
    FinanceView& finance = ViewManager::View<FinanceView>();
    // HandleFinanceClosed takes this off again, so it covers one visit to the report. AddUnique
    // keeps it from being registered twice.
    finance.onHide.AddUnique(this, &HUDView::HandleFinanceClosed);

    // Marks the lesson as taken and learns in the same step whether it already was. The first
    // click gets false and opens the tutorial form of the report; later ones get true and open the
    // ordinary form.
    const bool wasTaught = std::exchange(CurrentSession().GetTutorial(TutorialType::FinanceMidYear).completed, true);
    finance.Show(wasTaught ? FinanceView::Type::InGame : FinanceView::Type::InGameTutorial);
    // Using the button counts as having learned about it, whether or not the call-out was ever
    // shown.
    CurrentSession().GetTutorial(TutorialType::TaxButton).completed = true;
    onTaxesOpened.Raise();
}

void HUDView::HandleFinanceClosed(BaseView& view) {
    // Without this, a later hiding of a report that was opened some other way would also enable
    // both buttons and raise onTaxesClosed.
    view.onHide.Remove(this, &HUDView::HandleFinanceClosed);
    EnableTaxButton();
    ViewManager::View<OverlayView>().EnableHelpButton();
    onTaxesClosed.Raise();
}

void HUDView::EnableTaxButton() { _buttonTax->SetInteractable(true); }

void HUDView::DisableTaxButton() {
    _buttonTax->SetInteractable(false);
    // The call-out would point at a dead button, and cover whatever has opened.
    HandleCloseTaxTutorialClick();
}

void HUDView::ShowTaxTutorial() {
    _animator->SetBool("SalesTaxTutorial", true);
    StartRoutine(After(static_cast<float>(taxButtonTutorialDuration), [this] { HandleCloseTaxTutorialClick(); }));
}

void HUDView::HandleCloseTaxTutorialClick() { _animator->SetBool("SalesTaxTutorial", false); }

// The single place where the two looks change. Its callers in the header pass the remembered value
// for the look they do not mean to touch, so pausing leaves the panic as it is and the other way
// round.
void HUDView::SetTimerLook(bool paused, bool panicking) {
    _isTimerPaused = paused;
    _isTimerPanicking = panicking;
    _animator->SetBool("TimerPaused", paused);
    _animator->SetBool("TimerPanic", panicking);
}

void HUDView::EnableFader() { _fader->On(); }

void HUDView::DisableFader() { _fader->Off(); }

void HUDView::PlayNoMoney() { _animator->SetTrigger("CostIndicatorShake"); }

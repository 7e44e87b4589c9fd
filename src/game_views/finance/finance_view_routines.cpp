// The finance report's scripts, and the animations that run beside them. An animation holds the continue button for
// as long as it plays.
#include "engine/animation/animator.h"
#include "engine/routines/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/audio/sound_manager.h"
#include "framework/localization/localized_text.h"
#include "game_views/common/fader.h"
#include "game_views/finance/county_books.h"
#include "game_views/finance/finance_view.h"
#include "game_views/finance/tax_adjuster.h"
#include "game_views/finance/year_graph.h"
#include "game_views/voiceover/vo_widget.h"

using CountyBooks::MONTHS;

namespace {

/// How long the remaining funds flash before they move to the next year.
constexpr float CARRY_OVER_DELAY = 2;
constexpr float SETTLE_TIME = 1;
constexpr float FLASH_FALL_TIME = 1;

// Multiplies as double, because a float cannot hold every large int exactly. A share of 1
// therefore gives back the exact amount, and a tween that runs to 1 ends on the true figure.
// Fractions of a dollar are cut off: half of 1001 is 500.
int Share(int dollars, float share) { return Saturate(static_cast<int64_t>(dollars * static_cast<double>(share))); }

}  // namespace

Routine FinanceView::RunMidYear(bool tutorial) {
    UpdateLabels(false);
    UpdateGraphs();
    _tooltipsEnabled = true;
    _yearMarker->SetInteger("Position", _year + 1);
    // Only the months still to come count here. With 3 months left and perk funds of 2000, the
    // segment stands for 6000 dollars.
    _yearGraphs.at(_year)->SetPerkFunds(Fraction((MONTHS - _month) * CountyBooks::Year(_year).perkFunds));
    DrawExpectedTaxes();

    if (tutorial) co_await Say("Finance_Midyear_Tutorial");
    co_await SetRates(false);
    Exit();
    onTaxesChanged.Raise(_taxAdjuster->salesTax(), _taxAdjuster->propertyTax());
}

Routine FinanceView::RunYearEnd(bool intro, bool tutorial, bool lastYear) {
    UpdateLabels(true);
    UpdateGraphs();
    // Both amounts are read before onAddYearlyRevenue is raised. Its handler books the property
    // tax, and the animation needs the funds as they stood without it.
    const int funds = CountyBooks::Year(_year).fundsEarned;
    const int yearly = Game::instance->GetYearlyRevenue();
    _yearGraphs.at(_year)->SetPropertyTax(Fraction(yearly));
    // The total counts the property tax from the start, so it stays right while the tax segment
    // drains into the funds.
    _yearGraphs.at(_year)->SetIncomeTotal(SaturatingAdd(funds, yearly));
    _yearMarker->SetInteger("Position", _year + 1);

    if (intro) {
        _tooltipsEnabled = true;
        co_await Say("Finance_EndOfYear_Tutorial1");
        co_await Say("Finance_EndOfYear_Tutorial2");
    }

    // This comes before the next year is shown, because the carry-over and the estimate read the
    // remaining funds from the books, and the property tax has to be in them by then.
    onAddYearlyRevenue.Raise();
    if (yearly > 0) {
        // Disabled before the animation starts, which enables it again at its end through
        // ReleaseContinue. Without revenue there is neither animation nor message, and the script
        // moves straight on.
        _buttonHelpContinue->SetInteractable(false);
        StartRoutine(AnimateYearlyRevenue(funds, yearly, tutorial ? _rateYearlyRevenueTutorial : _rateYearlyRevenue));
        ShowMessage("Finance_EndOfYear_Funds");
        co_await WaitForContinueWithTooltips();
    }

    if (tutorial) {
        co_await ExplainNextYear();
    } else if (!lastYear) {
        co_await OutlineNextYear();
    }
    // Up to here _year is the year being closed, and the helpers above reach the next one as _year
    // + 1. From here on it is the year whose rates are being set.
    ++_year;
    _yearMarker->SetInteger("Position", _year + 1);

    if (lastYear) {
        co_await Say("Finance_EndOfYear_Goodbye_Last");
    } else {
        co_await SetRates(true);
        _taxAdjuster->Hide();
        co_await Say("Finance_EndOfYear_Goodbye");
        // The steppers keep their rates after Hide, so the confirmed values can still be read once
        // the last message is done.
        onTaxesChanged.Raise(_taxAdjuster->salesTax(), _taxAdjuster->propertyTax());
    }
    Exit();
}

/// The carry-over and the estimate, slowly and with a message for each.
Routine FinanceView::ExplainNextYear() {
    if (CountyBooks::Remaining(_year) > 0) {
        _buttonHelpContinue->SetInteractable(false);
        _flash = StartRoutine(FlashRemainingFunds(_rateCarryOverFundsTutorial));
        StartRoutine(AnimateCarryOver(_rateCarryOverFundsTutorial));
        ShowMessage("Finance_EndOfYear_Tutorial3");
        co_await WaitForContinueWithTooltips();
        StopFlash();
        _barHighlight->node().SetActive(false);
    }

    _month = 0;
    // With both rates at 0 no estimate is played, so the button must stay usable: nothing would
    // enable it again.
    if (_salesTax > 0 || _propertyTax > 0) {
        _buttonHelpContinue->SetInteractable(false);
        StartRoutine(AnimateEstimatedTaxes(_rateEstimatedTaxesTutorial));
    }
    ShowMessage("Finance_EndOfYear_Tutorial5");
    co_await WaitForContinueWithTooltips();
}

/// The same under one message, for a player who has seen it before.
Routine FinanceView::OutlineNextYear() {
    ShowMessage("Finance_EndOfYear_Adjust");
    _month = 0;
    // Two animations can run at once, and each ends by releasing the button. The lock makes those
    // calls do nothing until the script releases it itself. With both running at the default
    // rates, they end about 2.5 seconds in and the button comes back at about 3.
    _lockContinue = true;
    // Turned off by hand, since WaitForContinueWithTooltips, which ties the tooltips to the
    // button, does not run until the end.
    _tooltipsEnabled = false;

    const bool carries = CountyBooks::Remaining(_year) > 0;
    const bool taxes = _salesTax > 0 || _propertyTax > 0;
    _buttonHelpContinue->SetInteractable(false);
    if (carries) {
        _flash = StartRoutine(FlashRemainingFunds(_rateCarryOverFunds));
        StartRoutine(AnimateCarryOver(_rateCarryOverFunds));
    }
    if (taxes) {
        // The same delay that AnimateCarryOver waits, so the flash stops and the estimate begins
        // to grow just as the carried funds start to rise.
        co_await Seconds(CARRY_OVER_DELAY);
        StopFlash();
        StartRoutine(AnimateEstimatedTaxes(_rateEstimatedTaxes));
    }
    if (carries || taxes) co_await Seconds(SETTLE_TIME);

    _lockContinue = false;
    ReleaseContinue();
    co_await WaitForContinueWithTooltips();
}

Routine FinanceView::SetRates(bool withPropertyTax) {
    HideMessage();
    const Session& session = Game::instance->session;
    // The steppers start from the session's rates. Only the year-end script unlocks the property
    // tax; in mid-year it is shown but cannot be changed.
    _taxAdjuster->Show(session.salesTax, session.propertyTax, withPropertyTax, _year + 1);
    _confirmPressed = false;
    co_await Until([this] { return _confirmPressed; });
}

Routine FinanceView::Say(LocalizationKey key) {
    ShowMessage(key);
    co_await Until([this] { return _continuePressed; });
}

// The condition also does work: whenever it is tested, it copies the button's state to the
// tooltips. They stay off while an animation holds the button and come on when it is released.
Routine FinanceView::WaitForContinueWithTooltips() {
    co_await Until([this] {
        _tooltipsEnabled = _buttonHelpContinue->interactable();
        return _continuePressed;
    });
}

void FinanceView::ShowMessage(const LocalizationKey& key) {
    HideFlag();  // Its bar may be about to move.
    // Cleared with each new message, so that a press meant for the last one cannot skip this one.
    // The waits rely on this and do not clear it themselves.
    _continuePressed = false;
    _helpText->SetKey(key);
    _voHelpWidget->SetKeySuffix(Game::instance->ParseVOTextForSuffix(key));
    _voHelpWidget->Play();
    if (_helpAnimator->GetBool("On")) {
        _helpAnimator->SetTrigger("Speechbubble");
        SoundManager::PlaySFX("popuptask");
    } else {
        _helpAnimator->SetBool("On", true);
    }
}

void FinanceView::HideMessage() { _helpAnimator->SetBool("On", false); }

void FinanceView::Exit() {
    HideMessage();
    _animator->SetBool("On", false);
    _fader->Off();
    Game::PlayRandomWoosh();
}

/// The property tax drains into the funds beneath it.
Routine FinanceView::AnimateYearlyRevenue(int funds, int yearly, float rate) {
    YearGraph& graph = *_yearGraphs.at(_year);
    SoundManager::PlaySFX("increase");
    co_await Tween(0, 1, 1 / rate, [&](float t) {
        // What the tax loses the funds gain, so the top of the stack stays still. With funds of
        // 300 and a tax of 100, a quarter of the way gives 325 and 75.
        graph.SetCurrentFunds(Fraction(SaturatingAdd(funds, Share(yearly, t))));
        graph.SetPropertyTax(Fraction(yearly - Share(yearly, t)));
    });
    ReleaseContinue();
}

Routine FinanceView::AnimateCarryOver(float rate) {
    // The amount and the column are fetched before the delay, because _year may have moved on by
    // the time the tween runs.
    const int carried = CountyBooks::Remaining(_year);
    YearGraph* next = FindGraph(_year + 1);
    co_await Seconds(CARRY_OVER_DELAY);
    if (next) {
        SoundManager::PlaySFX("increase");
        co_await Tween(0, 1, 1 / rate, [&](float t) {
            next->SetCurrentFunds(Fraction(carried) * t);
            // By now a quick player may be setting rates, whose total includes these funds already.
            if (next->GetScaleOf(FinanceBar::Type::Sales) + next->GetScaleOf(FinanceBar::Type::Property) == 0) {
                // The estimate may be running beside this and writes a total that includes the
                // carried funds. Once its tax segments have a height, this one leaves the label
                // alone.
                next->SetIncomeTotal(Share(carried, t));
            }
        });
    }
    ReleaseContinue();
}

Routine FinanceView::AnimateEstimatedTaxes(float rate) {
    _expectedPerks = Saturate(int64_t{CountyBooks::Year(_year).perkFunds} * MONTHS);
    const int yearly = Game::instance->GetYearlyRevenue();
    const int sales = Saturate(int64_t{Game::instance->GetMonthlyRevenue()} * MONTHS);
    // Added up in 64 bits and only then brought into the range of an int. Two amounts of
    // 1,500,000,000 would already overflow an int sum.
    const int total = Saturate(int64_t{CountyBooks::Remaining(_year)} + _expectedPerks + sales + yearly);
    if (YearGraph* next = FindGraph(_year + 1)) {
        SoundManager::PlaySFX("increase");
        co_await Tween(0, 1, 1 / rate, [&](float t) {
            next->SetPerkFunds(Fraction(_expectedPerks) * t);
            next->SetSalesTax(Fraction(sales) * t);
            next->SetPropertyTax(Fraction(yearly) * t);
            next->SetIncomeTotal(Share(total, t));
        });
    }
    ReleaseContinue();
}

/// Marks the funds that stand above the year's costs, and the bar that they become, until it is stopped.
Routine FinanceView::FlashRemainingFunds(float rate) {
    const YearGraph& graph = *_yearGraphs.at(_year);
    const Vec3 top = graph.GetTopOf(FinanceBar::Type::Funds);
    // The part of the funds that rises above the costs. With tops at 200 and 120 it is 80 high and
    // its middle lies at 160. It is measured once, so the funds must have finished growing; costs
    // above the funds give a height of 0.
    const float height = top.y - graph.GetTopOf(FinanceBar::Type::OneTime).y;
    _barHighlight->GetComponent<RectTransform>()->SetHeight(std::max(height, 0.f));
    _barHighlight->node().SetLocalPosition(graph.node().localPosition() + top - Vec3(0, height / 2));
    _barHighlight->node().SetActive(true);

    const auto paint = [this, next = FindGraph(_year + 1)](float t) {
        const Color color = Lerp(_fundsColor, _flashColor, t);
        _barHighlight->SetColor(color);
        if (next) next->currentFundsBar().SetColor(color);
    };
    // Never ends by itself, so the caller has to keep the handle in _flash for StopFlash.
    while (true) {
        co_await Tween(0, 1, 1 / rate, paint);
        co_await Tween(1, 0, FLASH_FALL_TIME, paint);
    }
}

// The flash can be cut off at any shade, so the bar gets its plain colour back here. Call it
// before _year advances, or it would reach for the wrong column.
void FinanceView::StopFlash() {
    _flash.Stop();
    if (YearGraph* next = FindGraph(_year + 1)) next->currentFundsBar().SetColor(_fundsColor);
}

void FinanceView::ReleaseContinue() {
    if (!_lockContinue) _buttonHelpContinue->SetInteractable(true);
}

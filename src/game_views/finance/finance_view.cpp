/*
 * Shows the county's yearly books as graphs, with a flag that names the amount behind a tapped
 * bar. Show copies the date and tax rates and starts the mid-year or year-end routine.
 * UpdateLabels fixes the money axis, UpdateGraphs draws the recorded years, and DrawExpectedTaxes
 * adds the taxes expected in the current year. When the tax adjuster reports a new rate, its
 * handler stores it, redraws those taxes and moves the flag to the changed bar.
 */
#include "game_views/finance/finance_view.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/behaviours/state_listener.h"
#include "framework/localization/localized_text.h"
#include "game_views/common/fader.h"
#include "game_views/finance/county_books.h"
#include "game_views/finance/tax_adjuster.h"
#include "game_views/finance/year_graph.h"
#include "game_views/voiceover/vo_widget.h"

using CountyBooks::MONTHS;

namespace {

constexpr const char* midYearReportKey = "FinanceView/Header/MidYear";
constexpr const char* endYearReportKey = "FinanceView/Header/EndYear";
constexpr const char* fundsAccumulatedKey = "FinanceView/Flag/FundsAccumulated";
constexpr const char* constructionPerksKey = "FinanceView/Flag/ConstructionPerks";
constexpr const char* costsKey = "FinanceView/Flag/Costs";
constexpr const char* propertyTaxKey = "FinanceView/Flag/PropertyTax";
constexpr const char* salesTaxKey = "FinanceView/Flag/SalesTax";
/// By FinanceBar::Type.
constexpr const char* FLAG_KEYS[] = {propertyTaxKey, salesTaxKey, fundsAccumulatedKey, costsKey, constructionPerksKey};

void WriteMoney(LocalizedText& text, int64_t dollars) {
    text.GetTextComponent().SetText(Game::ParseCost(Saturate(dollars), true));
}

}  // namespace

void FinanceView::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("header", _header);
    fields.Require("buttonClose", _buttonClose);
    fields.Require("taxAdjuster", _taxAdjuster);
    fields.Require("yearGraphs", _yearGraphs);
    fields.Require("cashLabels", _cashLabels);
    fields("graphInterval", _graphInterval);
    fields.Require("textFlagCost", _textFlagCost);
    fields.Require("textFlagLabel", _textFlagLabel);
    fields.Require("flagAnimator", _flagAnimator);
    fields("flagOffset", _flagOffset);
    fields.Require("flagTurnX", _flagTurnX);
    fields.Require("helpAnimator", _helpAnimator);
    fields.Require("helpText", _helpText);
    fields.Require("buttonHelpContinue", _buttonHelpContinue);
    fields.Require("barHighlight", _barHighlight);
    fields.Require("fundsColor", _fundsColor);
    fields.Require("flashColor", _flashColor);
    fields.Require("yearMarker", _yearMarker);
    fields.Require("perkFundsLegend", _perkFundsLegend);
    fields.Require("prefabFader", _prefabFader);
    fields.Require("voHelpWidget", _voHelpWidget);
    fields("rateYearlyRevenue", _rateYearlyRevenue);
    fields("rateYearlyRevenueTutorial", _rateYearlyRevenueTutorial);
    fields("rateCarryOverFunds", _rateCarryOverFunds);
    fields("rateCarryOverFundsTutorial", _rateCarryOverFundsTutorial);
    fields("rateEstimatedTaxes", _rateEstimatedTaxes);
    fields("rateEstimatedTaxesTutorial", _rateEstimatedTaxesTutorial);
}

void FinanceView::OnCreate() {
    _fader = &Fader::MountBehind(*_prefabFader, node());
    StateListener::Require(*_animator, "Off").onStateEnter.Add(this, &FinanceView::Hide);

    // A press is only recorded in a flag here; the view hides when the animator enters "Off".
    _buttonClose->onClick.Add(this, [this] { _confirmPressed = true; });
    _buttonHelpContinue->onClick.Add(this, [this] { _continuePressed = true; });
    _taxAdjuster->onSalesTaxChanged.Add(this, &FinanceView::HandleSalesTaxChanged);
    _taxAdjuster->onPropertyTaxChanged.Add(this, &FinanceView::HandlePropertyTaxChanged);
    // Inactive bars are included, because a bar can be switched on later.
    for (FinanceBar* bar : node().GetComponentsInChildren<FinanceBar>(Search::IncludeInactive)) {
        bar->onClick.Add(this, &FinanceView::HandleBarTap);
    }

    _textFlagCost->OnRefresh.Add(this, [this] { WriteMoney(*_textFlagCost, _flagAmount); });
    // Label 0 stands for one grid step, label 1 for two, and so on: with a step of 4000 they read
    // 4000, 8000, 12000.
    for (int line = 0; line < std::ssize(_cashLabels); ++line) {
        _cashLabels[line]->OnRefresh.Add(
            this, [this, line] { WriteMoney(*_cashLabels[line], int64_t{_gridStep} * (line + 1)); });
    }
}

void FinanceView::Show(Type type) {
    // A second call while the report is open must not start a second routine.
    if (isShown()) return;
    VoiceManager::StopVO();
    BaseView::Show();
    _fader->On();
    _barHighlight->node().SetActive(false);
    _buttonHelpContinue->SetInteractable(true);

    const Session& session = Game::instance->session;
    _year = session.year;
    _month = session.month;
    // Working copies: the tax handlers change these, not the session.
    _salesTax = session.salesTax;
    _propertyTax = session.propertyTax;
    _expectedPerks = 0;
    _lockContinue = false;
    Game::PlayRandomWoosh();

    if (type == Type::InGame || type == Type::InGameTutorial) {
        _header->SetKey(midYearReportKey);
        StartRoutine(RunMidYear(type == Type::InGameTutorial));
    } else {
        _header->SetKey(endYearReportKey);
        const bool intro = type == Type::EndOfYearFirst;
        // The first year's report is an introduction and a tutorial at once, so it sets both
        // flags.
        StartRoutine(RunYearEnd(intro, intro || type == Type::EndOfYearTutorial, type == Type::EndOfYearLast));
    }
}

void FinanceView::UpdateLabels(bool countCarriedFunds) {
    // The axis leaves room for the highest rates, so that it holds still while the player steps.
    const Game& game = *Game::instance;
    const float maxTax = game.settings().maxTax;
    int64_t largest = 0;
    for (int year = 0; year < CountyBooks::YearCount(); ++year) {
        const Session::StateYear books = CountyBooks::Year(year);
        // Monthly amounts count for 12 months, the yearly one once. Funds come on top: with
        // countCarriedFunds, a year yet to begin counts what the year before left over, otherwise
        // just its own record.
        const int64_t income = (int64_t{game.GetMonthlyRevenue(maxTax)} + books.perkFunds) * MONTHS +
                               game.GetYearlyRevenue(maxTax) +
                               (countCarriedFunds ? CountyBooks::Funds(year) : books.fundsEarned);
        largest = std::max({largest, income, int64_t{books.onetimeExpenses}});
    }

    // Five labels and an interval of 1000 give a unit of 5000. A largest amount of 12000 rounds up
    // to 3 units and one more makes 4, so the step is 4000 and the axis ends at 20000. The extra
    // unit leaves room at the top and keeps the step above 0 when there are no amounts. There must
    // be at least one label, since the unit is a divisor.
    const int64_t unit = std::ssize(_cashLabels) * int64_t{_graphInterval};
    _gridStep = Saturate(_graphInterval * ((largest + unit - 1) / unit + 1));
    _maxValue = static_cast<float>(_gridStep) * static_cast<float>(_cashLabels.size());
    for (const auto& label : _cashLabels) label->Refresh();
}

void FinanceView::UpdateGraphs() {
    bool hasPerks = false;
    for (int year = 0; year < std::ssize(_yearGraphs); ++year) {
        const Session::StateYear books = CountyBooks::Year(year);
        hasPerks |= books.perkFunds > 0;

        YearGraph& graph = *_yearGraphs[year];
        graph.currentFundsBar().SetColor(_fundsColor);
        graph.SetCurrentFunds(Fraction(books.fundsEarned));
        graph.SetOnetimeCosts(Fraction(books.onetimeExpenses));
        graph.SetIncomeTotal(books.fundsEarned);
        graph.SetExpenseTotal(books.onetimeExpenses);
        // Taxes and perks start from nothing; DrawExpectedTaxes fills in the taxes of the current
        // year.
        graph.SetSalesTax(0);
        graph.SetPropertyTax(0);
        graph.SetPerkFunds(0);
    }
    _perkFundsLegend->SetActive(hasPerks);
}

// Null for a year past the last graph, which callers must check; the year must not be negative.
YearGraph* FinanceView::FindGraph(int year) const {
    return year < std::ssize(_yearGraphs) ? &*_yearGraphs[year] : nullptr;
}

// Revenue for the months left: at month 9 that is 3 times the monthly amount at the chosen rate.
int FinanceView::ExpectedSales() const { return (MONTHS - _month) * Game::instance->GetMonthlyRevenue(_salesTax); }

// Taxes come from the rates chosen in this report and are the same whatever the year; the other
// amounts are read from the yearly books.
int FinanceView::BarAmount(int year, FinanceBar::Type type) const {
    switch (type) {
        case FinanceBar::Type::Property: return Game::instance->GetYearlyRevenue(_propertyTax);
        case FinanceBar::Type::Sales: return ExpectedSales();
        case FinanceBar::Type::Funds: return CountyBooks::Funds(year);
        case FinanceBar::Type::OneTime: return CountyBooks::Year(year).onetimeExpenses;
        // Next year's record is still empty, and its structures are this year's.
        case FinanceBar::Type::Perks: return CountyBooks::Year(std::min(year, Game::instance->session.year)).perkFunds;
    }
    return 0;
}

void FinanceView::HandleBarTap(FinanceBar::Year year, FinanceBar::Type type) {
    if (_tooltipsEnabled) ShowBarFlag(static_cast<int>(year), type);
}

void FinanceView::ShowBarFlag(int year, FinanceBar::Type type) {
    const YearGraph* graph = FindGraph(year);
    if (!graph) return;
    const Vec3 top = graph->node().localPosition() + graph->GetTopOf(type);
    // Past _flagTurnX the flag goes to the other side of the bar: with an offset of 20, a top at
    // 300 and a limit of 250, it lands at 280 instead of 320.
    const bool turned = top.x > _flagTurnX;
    _flagAnimator->node().SetLocalPosition(top + Vec3(turned ? -_flagOffset.x : _flagOffset.x, _flagOffset.y));
    _flagAnimator->SetBool("Turned", turned);
    _flagAnimator->SetBool("On", true);

    // Set before the refresh, whose handler writes this amount.
    _flagAmount = BarAmount(year, type);
    _textFlagLabel->SetKey(FLAG_KEYS[static_cast<int>(type)]);
    _textFlagCost->Refresh();
}

void FinanceView::HideFlag() { _flagAnimator->SetBool("On", false); }

void FinanceView::HandleSalesTaxChanged(float rate) {
    _salesTax = rate;
    // Redrawn first, so that the flag is placed by the bar's new top.
    DrawExpectedTaxes();
    ShowBarFlag(_year, FinanceBar::Type::Sales);
}

void FinanceView::HandlePropertyTaxChanged(float rate) {
    _propertyTax = rate;
    DrawExpectedTaxes();
    ShowBarFlag(_year, FinanceBar::Type::Property);
}

void FinanceView::DrawExpectedTaxes() {
    YearGraph* graph = FindGraph(_year);
    if (!graph) return;
    const int property = Game::instance->GetYearlyRevenue(_propertyTax);
    graph->SetSalesTax(Fraction(ExpectedSales()));
    graph->SetPropertyTax(Fraction(property));
    // The bars take fractions, but the total takes money: funds of 5000, no perks, 8 months at 100
    // and a property tax of 1200 make 7000. The sum is made in 64 bits and narrowed last.
    graph->SetIncomeTotal(Saturate(int64_t{CountyBooks::Funds(_year)} + _expectedPerks + ExpectedSales() + property));
}

/// The finance report: a column of bars for each year, the treasurer's guidance and the tax steppers. It changes
/// nothing in the game itself; whoever shows it books the revenue and applies the rates.
#pragma once

#include "engine/data/template.h"
#include "framework/localization/localization_key.h"
#include "framework/views/base_view.h"
#include "game_views/finance/finance_bar.h"

class Animator;
class Button;
class Fader;
class Image;
class RectTransform;
class TaxAdjuster;
class YearGraph;

namespace Pellam::VO {
class VOWidget;
}

class FinanceView : public BaseView {
public:
    enum class Type { EndOfYearFirst, EndOfYear, EndOfYearTutorial, EndOfYearLast, InGame, InGameTutorial };

    /// Once in a showing, after the player has confirmed. The last year's review sets no rates.
    Event<float /*salesTax*/, float /*propertyTax*/> onTaxesChanged;
    /// Once in a year-end review. The handler must book the property tax before it returns.
    Event<> onAddYearlyRevenue;

    using BaseView::Show;
    /// The report hides itself when it is over.
    void Show(Type type);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    // The graph, in finance_view.cpp.

    void UpdateLabels(bool countCarriedFunds);
    void UpdateGraphs();
    float Fraction(int dollars) const { return static_cast<float>(dollars) / _maxValue; }
    /// Null past the last column.
    YearGraph* FindGraph(int year) const;
    int ExpectedSales() const;
    int BarAmount(int year, FinanceBar::Type type) const;
    void HandleBarTap(FinanceBar::Year year, FinanceBar::Type type);
    void ShowBarFlag(int year, FinanceBar::Type type);
    void HideFlag();
    void HandleSalesTaxChanged(float rate);
    void HandlePropertyTaxChanged(float rate);
    void DrawExpectedTaxes();

    // What is said and shown in turn, in finance_view_routines.cpp.

    Routine RunMidYear(bool tutorial);
    Routine RunYearEnd(bool intro, bool tutorial, bool lastYear);
    Routine ExplainNextYear();
    Routine OutlineNextYear();
    Routine SetRates(bool withPropertyTax);
    Routine Say(LocalizationKey key);
    Routine WaitForContinueWithTooltips();
    void ShowMessage(const LocalizationKey& key);
    void HideMessage();
    void Exit();

    Routine AnimateYearlyRevenue(int funds, int yearly, float rate);
    Routine AnimateCarryOver(float rate);
    Routine AnimateEstimatedTaxes(float rate);
    Routine FlashRemainingFunds(float rate);
    void StopFlash();
    void ReleaseContinue();

    Handle<Animator> _animator;
    Handle<LocalizedText> _header;
    Handle<Button> _buttonClose;
    Handle<TaxAdjuster> _taxAdjuster;
    std::vector<Handle<YearGraph>> _yearGraphs;
    std::vector<Handle<LocalizedText>> _cashLabels;  // From the bottom up.
    int _graphInterval = 500'000;
    Handle<LocalizedText> _textFlagCost;
    Handle<LocalizedText> _textFlagLabel;
    Handle<Animator> _flagAnimator;
    Vec3 _flagOffset;
    /// Further right than this, the flag opens to the left.
    float _flagTurnX = 0;
    Handle<Animator> _helpAnimator;
    Handle<LocalizedText> _helpText;
    Handle<Button> _buttonHelpContinue;
    Handle<Image> _barHighlight;
    Color _fundsColor;
    Color _flashColor;
    Handle<Animator> _yearMarker;
    Handle<Node> _perkFundsLegend;
    TemplatePtr _prefabFader;
    Handle<Pellam::VO::VOWidget> _voHelpWidget;
    // Plays of an animation per second.
    float _rateYearlyRevenue = 2;
    float _rateYearlyRevenueTutorial = 1;
    float _rateCarryOverFunds = 2;
    float _rateCarryOverFundsTutorial = 1;
    float _rateEstimatedTaxes = 2;
    float _rateEstimatedTaxesTutorial = 1;

    Handle<Fader> _fader;
    RoutineHandle _flash;
    int _gridStep = 0;
    float _maxValue = 1;  // Dollars at the top of the axis.
    int _flagAmount = 0;
    int _expectedPerks = 0;  // What the total over the column being planned counts of the structures' income.
    bool _continuePressed = false;
    bool _confirmPressed = false;
    bool _lockContinue = false;
    bool _tooltipsEnabled = false;
    int _year = 0;  // The column that the steppers act on.
    int _month = 0;
    float _salesTax = 0;
    float _propertyTax = 0;
};

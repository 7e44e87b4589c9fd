/// One year of the finance report: a stack of income beside a bar of costs, each with its total above it.
/// Heights are fractions of the axis. A segment is a scaled node whose first child is as tall as the axis.
#pragma once

#include "game_views/finance/finance_bar.h"

class Image;
class Label;

class YearGraph : public Component {
public:
    // The stack, from the bottom up.
    void SetCurrentFunds(float fraction) { SetScale(*_currentFunds, fraction); }
    void SetPerkFunds(float fraction) { SetScale(*_perkFunds, fraction); }
    void SetSalesTax(float fraction) { SetScale(*_salesTax, fraction); }
    void SetPropertyTax(float fraction) { SetScale(*_propertyTax, fraction); }

    void SetOnetimeCosts(float fraction) { SetScale(*_onetimeCosts, fraction); }

    /// A total shows only when it is above 0.
    void SetIncomeTotal(int dollars);
    void SetExpenseTotal(int dollars);

    /// In the column's own space.
    Vec3 GetTopOf(FinanceBar::Type type) const;
    float GetScaleOf(FinanceBar::Type type) const;
    Image& currentFundsBar() const { return *_currentFundsBar; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    const Node& Segment(FinanceBar::Type type) const;
    void SetScale(Node& segment, float fraction);
    void WriteTotals();

    Handle<Node> _salesTax;
    Handle<Node> _propertyTax;
    Handle<Node> _perkFunds;
    Handle<Node> _currentFunds;
    Handle<Node> _onetimeCosts;
    Handle<Label> _textIncomeTotal;
    Handle<Label> _textExpenseTotal;
    Handle<Image> _currentFundsBar;

    int _incomeTotal = 0;
    int _expenseTotal = 0;
};

/*
 * Draws one column by scaling its segments and resting each part of the income on the one below.
 * Height changes go through SetScale, which restacks the whole column, so the setters can be
 * called in any order. The totals are set apart from the heights, in dollars, and are kept so that
 * a change of language can write them again.
 */
#include "game_views/finance/year_graph.h"

#include <stdexcept>

#include "engine/data/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/util/log.h"
#include "framework/localization/language_manager.h"
#include "game/game.h"

namespace {

constexpr Vec3 TOTAL_LABEL_OFFSET{0, 15, 0};

// The child keeps its full height whatever the segment's scale, so the two are multiplied. A
// segment at height 100 with a child 400 tall and a scale of 0.25 has its top at 200.
Vec3 TopOf(const Node& segment) {
    const float fullHeight = segment.child(0).GetComponent<RectTransform>()->size().y;
    return segment.localPosition() + Vec3(0, fullHeight * segment.localScale().y);
}

void WriteTotal(Label& label, int dollars) {
    label.node().SetActive(dollars > 0);
    label.SetText(Game::AbbreviateNumber(dollars, true));
}

}  // namespace

void YearGraph::Describe(Fields& fields) {
    fields.Require("salesTax", _salesTax);
    fields.Require("propertyTax", _propertyTax);
    fields.Require("perkFunds", _perkFunds);
    fields.Require("currentFunds", _currentFunds);
    fields.Require("onetimeCosts", _onetimeCosts);
    fields.Require("textIncomeTotal", _textIncomeTotal);
    fields.Require("textExpenseTotal", _textExpenseTotal);
    fields.Require("currentFundsBar", _currentFundsBar);
}

void YearGraph::OnCreate() { LanguageManager::Instance->OnLanguageChanged.Add(this, &YearGraph::WriteTotals); }

void YearGraph::SetIncomeTotal(int dollars) {
    _incomeTotal = dollars;
    WriteTotals();
}

void YearGraph::SetExpenseTotal(int dollars) {
    _expenseTotal = dollars;
    WriteTotals();
}

void YearGraph::WriteTotals() {
    WriteTotal(*_textIncomeTotal, _incomeTotal);
    WriteTotal(*_textExpenseTotal, _expenseTotal);
}

Vec3 YearGraph::GetTopOf(FinanceBar::Type type) const { return TopOf(Segment(type)); }

float YearGraph::GetScaleOf(FinanceBar::Type type) const { return Segment(type).localScale().y; }

const Node& YearGraph::Segment(FinanceBar::Type type) const {
    switch (type) {
        case FinanceBar::Type::Property: return *_propertyTax;
        case FinanceBar::Type::Sales: return *_salesTax;
        case FinanceBar::Type::Funds: return *_currentFunds;
        case FinanceBar::Type::OneTime: return *_onetimeCosts;
        case FinanceBar::Type::Perks: return *_perkFunds;
    }
    throw std::invalid_argument(fmt::format("Invalid bartype value `{}'", static_cast<int>(type)));
}

void YearGraph::SetScale(Node& segment, float fraction) {
    const Vec3 scale = segment.localScale();
    segment.SetLocalScale({scale.x, fraction, scale.z});

    // The order matters: each line reads the position that the line before has just set. The funds
    // and the costs are not moved, as they are the feet of the two bars. A segment with a scale of
    // 0 takes no room, and the next one rests at the same height.
    _perkFunds->SetLocalPosition(TopOf(*_currentFunds));
    _salesTax->SetLocalPosition(TopOf(*_perkFunds));
    _propertyTax->SetLocalPosition(TopOf(*_salesTax));
    _textIncomeTotal->node().SetLocalPosition(TopOf(*_propertyTax) + TOTAL_LABEL_OFFSET);
    _textExpenseTotal->node().SetLocalPosition(TopOf(*_onetimeCosts) + TOTAL_LABEL_OFFSET);
}

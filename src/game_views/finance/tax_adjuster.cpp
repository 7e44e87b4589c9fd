/*
 * Steps the two tax rates by whole percents and previews how residents would take them. Show loads
 * copies of the rates; a click changes one copy, redraws both steppers and the approval text, and
 * then raises that tax's event. The session is not written here. The finance report reads the
 * result through the getters, which still work after Hide, since that only sets the animator.
 */
#include "game_views/finance/tax_adjuster.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/localization/localized_text.h"
#include "game/game.h"

namespace {

constexpr const char* approvalPositive = "FinanceView/TaxAdjuster/ApprovalPositive";
constexpr const char* approvalNegative = "FinanceView/TaxAdjuster/ApprovalNegative";
constexpr const char* approvalNoChange = "FinanceView/TaxAdjuster/ApprovalNoChange";

// Rounds instead of cutting off, so that a rate stored a hair under 0.07 still reads as 7.
int Percent(float rate) { return RoundToInt(rate * 100); }

}  // namespace

void TaxAdjuster::Stepper::Describe(Fields& fields) {
    fields.Require("increase", increase);
    fields.Require("decrease", decrease);
    fields.Require("value", value);
}

void TaxAdjuster::Stepper::Refresh() const {
    value->SetText(std::to_string(Percent(rate)) + "%");
    // The highest tax is enforced only by disabling this button, as the step itself clamps to the
    // range 0 to 1. Every change of a rate must therefore be followed by a refresh.
    increase->SetInteractable(enabled && rate < Game::instance->settings().maxTax);
    decrease->SetInteractable(enabled && rate > 0);
}

void TaxAdjuster::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields("sales", _sales);
    fields("property", _property);
    fields.Require("textApprovalText", _textApprovalText);
}

void TaxAdjuster::OnCreate() {
    Connect(_sales, onSalesTaxChanged);
    Connect(_property, onPropertyTaxChanged);
}

// The click handlers keep references to the stepper and the event, so both must outlive the
// connection. Members of this component are passed for that reason.
void TaxAdjuster::Connect(Stepper& stepper, const Event<float>& onChanged) {
    // Steps are taken in whole percent, so that no rounding error builds up.
    const auto step = [this, &stepper, &onChanged](int percent) {
        stepper.rate = Clamp01(static_cast<float>(Percent(stepper.rate) + percent) / 100);
        Refresh();
        onChanged.Raise(stepper.rate);
    };
    stepper.increase->onClick.Add(this, [step] { step(1); });
    stepper.decrease->onClick.Add(this, [step] { step(-1); });
}

void TaxAdjuster::Show(float salesTax, float propertyTax, bool enablePropertyTax, int position) {
    _sales.rate = salesTax;
    _property.rate = propertyTax;
    _property.enabled = enablePropertyTax;
    Refresh();
    _animator->SetBool("On", true);
    _animator->SetBool("PropertyLocked", !enablePropertyTax);
    _animator->SetInteger("Position", position);
}

void TaxAdjuster::Hide() { _animator->SetBool("On", false); }

void TaxAdjuster::Refresh() {
    _sales.Refresh();
    _property.Refresh();
    const int effect = Game::instance->CaculateImmediateTaxApproval(_sales.rate, _property.rate);
    _textApprovalText->SetKey(effect > 0 ? approvalPositive : effect < 0 ? approvalNegative : approvalNoChange);
    _animator->SetInteger("ApprovalEffect", effect > 0 ? 1 : effect < 0 ? 2 : 0);
}

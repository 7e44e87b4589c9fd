/*
 * Binds the fields of the report's small parts, and passes the bubble's flag on at each update
 * once its animator is initialized.
 */
#include "game_views/finance/finance_bar.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"

void FinanceBar::Describe(Fields& fields) {
    fields.Require("year", _year);
    fields.Require("type", _type);
}

void FinanceBubble::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields("on", _on);
}

void FinanceBubble::OnUpdate() {
    if (_animator->isInitialized()) _animator->SetBool("On", _on);
}

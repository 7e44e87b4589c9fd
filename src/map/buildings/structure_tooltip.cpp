/*
 * Opens a tooltip with a structure's name and, for money or population, the monthly amount. The
 * amount is put in by a callback that runs each time the content text refreshes, so both forms of
 * Show set or clear that callback before Open switches the layout and starts the animation.
 */
#include "map/buildings/structure_tooltip.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/localization/localized_text.h"
#include "game/game.h"

void StructureTooltip::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("textHeader", _textHeader);
    fields.Require("textContent", _textContent);
    fields.Require("perkType", _perkType);
    fields("colorPopulation", _colorPopulation);
    fields("colorMoney", _colorMoney);
    fields.Require("content", _content);
    fields.Require("noPerk", _noPerk);
    fields("fundsMonthKey", fundsMonthKey);
    fields("popMonthKey", popMonthKey);
}

void StructureTooltip::OnCreate() {
    _textContent->OnRefresh.Add(this, [this] {
        if (_localContentOnRefresh) _localContentOnRefresh();
    });
}

void StructureTooltip::Show(const LocalizationKey& header, int displayNum, PerkType type) {
    // None and Approval have no amount line here and open like a structure without a perk.
    if (type != PerkType::Money && type != PerkType::Population) return Show(header);

    const bool isMoney = type == PerkType::Money;
    _localContentOnRefresh = [this, displayNum, isMoney] {
        Label& label = _textContent->GetTextComponent();
        // If ParseCost gives "50", the placeholder "{0}" becomes "+50".
        label.SetText(ReplaceAll(label.text(), "{0}", "+" + Game::ParseCost(displayNum, isMoney)));
    };
    _textContent->SetKey(isMoney ? fundsMonthKey : popMonthKey);
    // The callback is already in place, so this refresh fills in the new amount.
    _textContent->Refresh();
    _perkType->SetColor(isMoney ? _colorMoney : _colorPopulation);
    Open(header, true);
}

void StructureTooltip::Show(const LocalizationKey& header) {
    // Otherwise a later refresh would still run the previous structure's callback.
    _localContentOnRefresh = nullptr;
    Open(header, false);
}

void StructureTooltip::Open(const LocalizationKey& header, bool hasPerk) {
    _textHeader->SetKey(header);
    _perkType->node().SetActive(hasPerk);
    _content->SetActive(hasPerk);
    _noPerk->SetActive(!hasPerk);
    _animator->SetBool("On", true);
}

void StructureTooltip::Hide() {
    if (_animator->isInitialized()) _animator->SetBool("On", false);
}

/*
 * Shows the price of an area and opens or closes its card. Whether it can be bought is kept in a
 * flag apart from the animator, so it can change while the animator is not running and be passed
 * on when the sign is enabled. The clicks are only reported; opening the card is left to the
 * listener.
 */
#include "map/areas/expansion_purchase.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "framework/localization/localized_text.h"
#include "game/game.h"

namespace {

constexpr const char* PURCHASE_STATE = "PurchaseUI/On";
constexpr int OFF = 0;
constexpr int SWITCHING_ON = 1;
constexpr int ON = 2;

}  // namespace

void ExpansionPurchase::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("buttonBuy", _buttonBuy);
    fields.Require("buttonExpand", _buttonExpand);
    fields.Require("textCost", _textCost);
    fields.Require("populationActive", _populationActive);
    fields.Require("populationInactive", _populationInactive);
}

void ExpansionPurchase::OnCreate() {
    // A new sign cannot be bought from until EnablePurchase is called.
    SetPurchasable(false);
    _textCost->OnRefresh.Add(this, &ExpansionPurchase::HandleCostRefresh);
}

void ExpansionPurchase::OnEnable() {
    // The animator starts afresh, with the card closed.
    _isExpanded = false;
    _animator->SetInteger(PURCHASE_STATE, _isEnabled ? ON : OFF);
    _textCost->Refresh();
}

void ExpansionPurchase::OnStart() {
    _buttonBuy->onClick.Add(this, [this] { onPurchaseClick.Raise(); });
    _buttonExpand->onClick.Add(this, [this] { onExpandClick.Raise(); });
}

void ExpansionPurchase::SetCost(int cost) {
    m_cost = cost;
    // The text is written by the refresh handler, so the cost has to be stored first.
    _textCost->Refresh();
}

void ExpansionPurchase::HandleCostRefresh() { _textCost->GetTextComponent().SetText(Game::ParseCost(m_cost, true)); }

void ExpansionPurchase::EnablePurchase() {
    // The flag must be read before SetPurchasable sets it: the first call sends 1, to switch on,
    // and a repeated one sends 2, to stay on.
    if (_animator->isInitialized()) _animator->SetInteger(PURCHASE_STATE, _isEnabled ? ON : SWITCHING_ON);
    SetPurchasable(true);
}

void ExpansionPurchase::DisablePurchase() {
    if (_animator->isInitialized()) _animator->SetInteger(PURCHASE_STATE, OFF);
    SetPurchasable(false);
}

void ExpansionPurchase::SetPurchasable(bool purchasable) {
    _isEnabled = purchasable;
    _buttonBuy->SetInteractable(purchasable);
    _populationActive->SetActive(purchasable);
    _populationInactive->SetActive(!purchasable);
}

void ExpansionPurchase::Expand(int direction) {
    // Remembered because closing uses the same number negated: a card opened with 3 is closed with
    // -3.
    _lastTooltipExpand = direction;
    _animator->SetInteger("Popup", direction);
    _isExpanded = true;
    SoundManager::PlaySFX("conepop");
}

void ExpansionPurchase::Retract() {
    // A closed card stays silent, so this can be called on any sign.
    if (!_isExpanded) return;
    if (_animator->isInitialized()) _animator->SetInteger("Popup", -_lastTooltipExpand);
    _isExpanded = false;
    SoundManager::PlaySFX("coneclose");
}

#pragma once

#include "engine/scene/component.h"
#include "framework/names.h"

class Animator;
class Button;

/// The sign on an area that is for sale, which opens into a card with the buy button.
class ExpansionPurchase : public Component {
public:
    Event<> onPurchaseClick;
    Event<> onExpandClick;

    bool isExpanded() const { return _isExpanded; }

    void SetCost(int cost);
    void EnablePurchase();
    void DisablePurchase();
    /// The direction is an Expansion::TooltipDirection.
    void Expand(int direction);
    void Retract();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void SetPurchasable(bool purchasable);
    void HandleCostRefresh();

    Handle<Animator> _animator;
    Handle<Button> _buttonBuy;
    Handle<Button> _buttonExpand;
    Handle<LocalizedText> _textCost;
    Handle<Node> _populationActive;
    Handle<Node> _populationInactive;

    int m_cost = 0;
    bool _isExpanded = false;
    int _lastTooltipExpand = 0;
    bool _isEnabled = false;
};

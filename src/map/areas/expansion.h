#pragma once

#include <vector>

#include "engine/data/template.h"
#include "game/game_types.h"

class Animator;
class ExpansionPurchase;
class Structure;
class StructureTooltip;
class Township;

namespace Waypoints {
class Waypoint;
}

/// The waypoints that an area adds to the walking graph.
class ExpansionWaypoints : public Component {
public:
    std::vector<Handle<Waypoints::Waypoint>> waypoints;

    void Describe(Fields& fields) override;
};

/// Land that the county can buy: ground, roads, townships and a plot for one structure.
class Expansion : public Component {
public:
    enum class TooltipDirection { Left = 1, Up = 2, Right = 3 };

    Event<Expansion&> onPurchase;
    Event<Expansion&> onExpandUI;

    /// Residents gained by buying the area.
    int population = 0;
    /// Its place among the map's expansions.
    int id = 0;

    int cost() const { return _cost; }
    void SetCost(int cost);
    const std::vector<Handle<Township>>& townships() const { return _townships; }
    bool isStructureTooltipVisible() const { return _isStructureTooltipVisible; }

    void Show(bool showEffects);
    void Hide();

    void ShowPurchaseUI();
    void HidePurchaseUI();
    void EnablePurchse();
    void DisablePurchase();
    void RetractExpansionUI();

    void SetStructure(StructureType type, bool useEffects);
    void EnablePlot();
    void DisablePlot();
    /// Only for a plot that has been built on.
    void ShowStructureTooltip();
    void HideStructureTooltip();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDisable() override { _isStructureTooltipVisible = false; }

private:
    void SetAreaActive(bool active);
    void HandleExpandClick();

    Handle<Animator> _animator;
    Handle<Node> _area;
    std::vector<Handle<Township>> _townships;
    Handle<ExpansionWaypoints> _expWaypoints;
    Handle<Node> _mountStructure;
    TemplatePtr _prefabStructure;
    Handle<Node> _mountTooltip;
    TemplatePtr _prefabTooltip;
    TooltipDirection _expansionTooltipDirection = TooltipDirection::Up;
    Handle<Node> _mountExpansionPurchase;
    TemplatePtr _prefabExpansionPurchase;

    int _cost = 0;
    bool _isStructureTooltipVisible = false;
    Handle<ExpansionPurchase> _expansionPurchase;
    Handle<Structure> _structure;
    Handle<StructureTooltip> _tooltip;
};

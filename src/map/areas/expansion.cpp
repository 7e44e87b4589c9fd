/*
 * Runs one area of land, from its purchase sign to the structure built on it. OnCreate mounts the
 * sign, the structure and the tooltip from their templates, and most other methods pass their work
 * on to these three, so it has to run before them. Clicks on the sign come back as events that
 * carry this expansion, which lets one listener serve many areas.
 */
#include "map/areas/expansion.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "framework/toolkit/util.h"
#include "game/game.h"
#include "map/areas/expansion_purchase.h"
#include "map/areas/township.h"
#include "map/buildings/structure.h"
#include "map/buildings/structure_tooltip.h"
#include "map/waypoints/waypoint.h"

void ExpansionWaypoints::Describe(Fields& fields) { fields("waypoints", waypoints); }

void Expansion::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("area", _area);
    fields("townships", _townships);
    fields.Require("expWaypoints", _expWaypoints);
    fields.Require("mountStructure", _mountStructure);
    fields.Require("prefabStructure", _prefabStructure);
    fields.Require("mountTooltip", _mountTooltip);
    fields.Require("prefabTooltip", _prefabTooltip);
    fields("expansionTooltipDirection", _expansionTooltipDirection);
    fields.Require("mountExpansionPurchase", _mountExpansionPurchase);
    fields.Require("prefabExpansionPurchase", _prefabExpansionPurchase);
}

void Expansion::OnCreate() {
    _expansionPurchase = &Utils::Util::Mount<ExpansionPurchase>(*_prefabExpansionPurchase, *_mountExpansionPurchase);
    _structure = &Utils::Util::Mount<Structure>(*_prefabStructure, *_mountStructure);
    _tooltip = &Utils::Util::Mount<StructureTooltip>(*_prefabTooltip, *_mountTooltip);
    _expansionPurchase->onPurchaseClick.Add(this, [this] { onPurchase.Raise(*this); });
    _expansionPurchase->onExpandClick.Add(this, &Expansion::HandleExpandClick);
}

void Expansion::SetCost(int cost) {
    _cost = cost;
    _expansionPurchase->SetCost(cost);
}

void Expansion::Show(bool showEffects) {
    // The trigger only adds the effect; the area is switched on at once either way.
    if (showEffects) _animator->SetTrigger("Build");
    SetAreaActive(true);
    for (Township* township : _townships) township->node().SetActive(true);
}

// The townships' own active flags are left as they are.
void Expansion::Hide() { SetAreaActive(false); }

void Expansion::SetAreaActive(bool active) {
    _area->SetActive(active);
    // The waypoints are switched one by one along with the ground, so that they share its state
    // wherever they sit in the scene.
    for (Waypoints::Waypoint* waypoint : _expWaypoints->waypoints) waypoint->node().SetActive(active);
}

void Expansion::ShowPurchaseUI() { _expansionPurchase->node().SetActive(true); }

void Expansion::HidePurchaseUI() { _expansionPurchase->node().SetActive(false); }

void Expansion::EnablePurchse() { _expansionPurchase->EnablePurchase(); }

void Expansion::DisablePurchase() { _expansionPurchase->DisablePurchase(); }

void Expansion::RetractExpansionUI() { _expansionPurchase->Retract(); }

void Expansion::HandleExpandClick() {
    // The event comes before the card's state is read. A listener that closes other cards must
    // leave this one out: if it retracted an open card here, the test below would find it closed
    // and open it again.
    onExpandUI.Raise(*this);
    if (_expansionPurchase->isExpanded()) {
        _expansionPurchase->Retract();
    } else {
        // The enum's numbers are what the animator receives, so they must match its states: Up is
        // sent as 2.
        _expansionPurchase->Expand(static_cast<int>(_expansionTooltipDirection));
    }
}

void Expansion::SetStructure(StructureType type, bool useEffects) { _structure->SetStructure(type, useEffects); }

void Expansion::EnablePlot() { _structure->EnablePlotIndicator(); }

void Expansion::DisablePlot() { _structure->DisablePlotIndicator(); }

void Expansion::ShowStructureTooltip() {
    Game& game = *Game::instance;
    // The lookup goes through the session by this area's id, so the id must be set before a
    // tooltip is asked for.
    const ContentConstruction* built = game.content.GetConstruction(game.session.GetExpansion(id).constructionId);
    if (!built) return;
    // Only one perk is shown, and money comes first: with funds of 500 and a population of 20, the
    // tooltip names the 500. With neither, it has the title alone.
    if (built->monthlyFunds > 0) {
        _tooltip->Show(built->titleKey, built->monthlyFunds, StructureTooltip::PerkType::Money);
    } else if (built->monthlyPopulation > 0) {
        _tooltip->Show(built->titleKey, built->monthlyPopulation, StructureTooltip::PerkType::Population);
    } else {
        _tooltip->Show(built->titleKey);
    }
    _isStructureTooltipVisible = true;
}

void Expansion::HideStructureTooltip() {
    _tooltip->Hide();
    _isStructureTooltipVisible = false;
}

/*
 * Shows one plot of the map as the department that the running edition puts there. The plot keeps
 * a legacy service id, which is converted on demand, and loaded content then supplies the tooltip
 * text, icon and picture. Expansion and inspection are separate flags that share the tooltip
 * canvas's sorting order, so a change to either has to consider the other.
 */
#include "map/buildings/building.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/audio/sound_manager.h"
#include "framework/localization/localized_text.h"
#include "game/game.h"
#include "map/waypoints/waypoint.h"

namespace {

// The picture rises above the department guide's fader, which has order 1; the tooltip above other tooltips.
constexpr int ORDER_INSPECTED_PICTURE = 2;
constexpr int ORDER_LIFTED_TOOLTIP = 3;

}  // namespace

void Building::Describe(Fields& fields) {
    fields.Require("legacyBuldingPlotService", _legacyBuldingPlotService);
    fields.Require("entrance", _entrance);
    fields.Require("zoomPoint", _zoomPoint);
    fields.Require("hitCollider", _hitCollider);
    fields.Require("tooltipAnimator", _tooltipAnimator);
    fields.Require("tooltipCanvas", _tooltipCanvas);
    fields.Require("toolTipText", _toolTipText);
    fields.Require("toolTipIcon", _toolTipIcon);
    fields.Require("inspectAnimator", _inspectAnimator);
    fields.Require("buildingSprite", _buildingSprite);
}

// Converted at each call rather than stored, so the answer follows the edition in force.
ServiceType Building::service() const { return Game::GameVersion().buildingPlots.Convert(_legacyBuldingPlotService); }

Waypoints::Waypoint& Building::entrance() const { return *_entrance; }

Vec3 Building::zoomPoint() const { return _zoomPoint->position(); }

void Building::OnStart() {
    _inspectAnimator->node().SetActive(false);
    Game::instance->content.OnContentLoaded.Add(this, &Building::HandleContentLoaded);
}

void Building::OnDisable() {
    _isTooltipExpanded = false;
    if (_tooltipCanvas) _tooltipCanvas->SetSortingOrder(0);
}

void Building::HandleContentLoaded() {
    const ContentService* department = Game::instance->content.GetService(service());
    // A service without content leaves the scene's own text, pictures and positions untouched.
    if (!department) return;
    _toolTipText->SetKey(department->tooltipKey);
    _toolTipIcon->SetSprite(department->serviceIcon);
    _buildingSprite->SetSprite(department->buildingSprite);

    // The picture moves by the edition's offset, and the tap area stays on the plot.
    const Vec3 offset = Game::GameVersion().buildingPlotConfig.GetMapOffset(service());
    // Without scaling, a node at x 5 with an offset of 2 moves to 7, while the collider's local x
    // goes from 1 to -1; their sum stays 6.
    node().SetLocalPosition(node().localPosition() + offset);
    _hitCollider->SetLocalPosition(_hitCollider->localPosition() - offset);
}

void Building::ShowTooltip() { _tooltipAnimator->node().SetActive(true); }

void Building::HideTooltip() { _tooltipAnimator->node().SetActive(false); }

void Building::ExpandTooltip() {
    SetTooltipExpanded(true);
    SoundManager::PlaySFX("tooltip_expand");
}

void Building::CloseTooltip() { SetTooltipExpanded(false); }

void Building::SetTooltipExpanded(bool expanded) {
    _isTooltipExpanded = expanded;
    // Reads as (expanded || inspected) ? 3 : 0, so closing the tooltip of an inspected building
    // leaves it lifted.
    _tooltipCanvas->SetSortingOrder(expanded || _isInspectedBuilding ? ORDER_LIFTED_TOOLTIP : 0);
    // Before the animator is initialised, only the flag and the order change.
    if (_tooltipAnimator->isInitialized()) _tooltipAnimator->SetBool("On", expanded);
}

void Building::SetInspected(bool inspected) {
    _isInspectedBuilding = inspected;
    _buildingSprite->SetSortingOrder(inspected ? ORDER_INSPECTED_PICTURE : 0);
    _tooltipCanvas->SetSortingOrder(inspected ? ORDER_LIFTED_TOOLTIP : 0);
    _inspectAnimator->node().SetActive(inspected);
}

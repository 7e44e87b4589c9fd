#pragma once

#include "engine/scene/component.h"
#include "engine/util/math.h"
#include "framework/names.h"
#include "game/game_types.h"

class Animator;
class Image;
class SpriteRenderer;
class WorldCanvas;

namespace Waypoints {
class Waypoint;
}

/// A department's building, with the badge above it that opens into its name.
class Building : public Component {
public:
    /// Whether a tap may expand the tooltip.
    bool isTooltipEnabled = false;

    /// The department that the chosen edition has on this plot.
    ServiceType service() const;
    Waypoints::Waypoint& entrance() const;
    /// Where the camera goes when the player walks in.
    Vec3 zoomPoint() const;
    bool isTooltipExpanded() const { return _isTooltipExpanded; }
    bool isInspectedBuilding() const { return _isInspectedBuilding; }

    void ShowTooltip();
    void HideTooltip();
    void ExpandTooltip();
    void CloseTooltip();
    void InspectBuilding() { SetInspected(true); }
    void DeInspectBuilding() { SetInspected(false); }

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void HandleContentLoaded();
    void SetTooltipExpanded(bool expanded);
    void SetInspected(bool inspected);

    LegacyServiceType _legacyBuldingPlotService = LegacyServiceType::Works;
    Handle<Waypoints::Waypoint> _entrance;
    Handle<Node> _zoomPoint;
    Handle<Node> _hitCollider;
    Handle<Animator> _tooltipAnimator;
    Handle<WorldCanvas> _tooltipCanvas;
    Handle<LocalizedText> _toolTipText;
    Handle<Image> _toolTipIcon;
    Handle<Animator> _inspectAnimator;
    Handle<SpriteRenderer> _buildingSprite;

    bool _isTooltipExpanded = false;
    bool _isInspectedBuilding = false;
};

/*
 * Registers the map's component types with the registry it is given: waypoints, actors, residents,
 * camera, crisis effects, buildings and areas. Each type is named explicitly in an Add call, so a
 * new component has to be added to one of these lists.
 */
#include "map/components.h"

#include "engine/data/component_registry.h"
#include "map/actors/actor_factory.h"
#include "map/actors/billboard.h"
#include "map/actors/player.h"
#include "map/actors/puppet.h"
#include "map/actors/z_depth_adjuster.h"
#include "map/areas/expansion.h"
#include "map/areas/expansion_purchase.h"
#include "map/areas/map_theme.h"
#include "map/areas/township.h"
#include "map/buildings/building.h"
#include "map/buildings/structure.h"
#include "map/buildings/structure_tooltip.h"
#include "map/camera/camera_controller.h"
#include "map/camera/screen_effects.h"
#include "map/crisis/crisis_effect.h"
#include "map/crisis/effect_earthquake.h"
#include "map/map.h"
#include "map/residents/radial_fill.h"
#include "map/residents/resident.h"
#include "map/residents/resident_indicator.h"
#include "map/static_map_renderer.h"

void RegisterMapComponents(ComponentRegistry& registry) {
    // Its header is reached through the map headers above, not by an include of its own.
    registry.Add<Waypoints::Waypoint>();
    registry.Add<ActorPartHead, ActorPartTorso, ActorPartLegs, Puppet, UIActor, Player, ActorFactory>();
    registry.Add<Resident, ResidentIndicator, RadialFill, ZDepthAdjuster, Billboard>();
    // ShaderEffect is absent because it is abstract: it leaves SetValues pure virtual, and these
    // two effects supply it.
    registry.Add<CameraController, PhotoshopColorEffect, DesaturationEffect>();
    registry.Add<CrisisEffect, EnableIfCrisis, EffectEarthquake>();
    registry.Add<Map, StaticMapRenderer, Building, Structure, StructureTooltip>();
    registry.Add<MapTheme, Expansion, ExpansionWaypoints, ExpansionPurchase, Township>();
}

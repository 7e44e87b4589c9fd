#include "map/components.h"

#include "engine/data/component_registry.h"
#include "map/actors/actor_factory.h"
#include "map/actors/billboard.h"
#include "map/actors/player.h"
#include "map/actors/puppet.h"
#include "map/actors/z_depth_adjuster.h"
#include "map/camera/camera_controller.h"
#include "map/camera/screen_effects.h"
#include "map/crisis/crisis_effect.h"
#include "map/crisis/effect_earthquake.h"
#include "map/residents/radial_fill.h"
#include "map/residents/resident.h"
#include "map/residents/resident_indicator.h"

void RegisterMapComponents(ComponentRegistry& registry) {
    registry.Add<Waypoints::Waypoint>();
    registry.Add<ActorPartHead, ActorPartTorso, ActorPartLegs, Puppet, UIActor, Player, ActorFactory>();
    registry.Add<Resident, ResidentIndicator, RadialFill, ZDepthAdjuster, Billboard>();
    registry.Add<CameraController, PhotoshopColorEffect, DesaturationEffect>();
    registry.Add<CrisisEffect, EnableIfCrisis, EffectEarthquake>();
}

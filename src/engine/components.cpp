#include "engine/components.h"

#include "engine/data/component_registry.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each family.
    registry.Add<Camera, SpriteRenderer, LineRenderer, ParticleSystem>();
    registry.AddNodeElement<SpriteRenderer>("Sprite");
    registry.Add<BoxCollider, CircleCollider, PolygonCollider>();
}

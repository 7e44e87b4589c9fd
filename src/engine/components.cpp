#include "engine/components.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/data/component_registry.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<Animator, Timeline>();
    registry.Add<Camera, SpriteRenderer, LineRenderer, ParticleSystem>();
    registry.AddNodeElement<SpriteRenderer>("Sprite");
    registry.Add<BoxCollider, CircleCollider, PolygonCollider>();
    registry.Add<AudioSource>();
}

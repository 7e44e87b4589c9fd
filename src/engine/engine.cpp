#include "engine/engine.h"

#include "engine/components.h"
#include "engine/data/component_registry.h"
#include "engine/data/style_sheet.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/resources/resources.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scene/world.h"
#include "engine/util/time.h"

/// A service may use those above it for as long as it lives.
struct Engine::Services {
    explicit Services(Platform& platform)
        : resources(platform.assetFolder() + "/resources", [&platform] { return platform.monotonicSeconds(); }) {}

    Time time;
    ComponentRegistry registry;
    StyleSheet styles;
    Resources resources;
    SpriteLibrary sprites;
    Renderer renderer;
    RoutineScheduler routines;
    World world;
};

Engine::Engine(Platform& platform) : _services(std::make_unique<Services>(platform)) {
    RegisterEngineComponents(_services->registry);
}

Engine::~Engine() { _services->world.Clear(); }

void Engine::Frame(float elapsed) {
    Services& services = *_services;
    World& world = services.world;

    services.time.BeginFrame(elapsed);
    world.RunPendingStarts();
    services.resources.Update();
    world.Update();
    world.RunPendingStarts();
    services.routines.Update();
    world.Animate();
    world.LateUpdate();
    world.RunPendingStarts();
    services.renderer.DrawFrame();
    services.routines.EndFrame();
    world.EndFrame();
}

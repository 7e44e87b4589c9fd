/*
 * Builds the services as one struct, then drives them in a fixed order each frame: clock, sound
 * and platform events, then network and resources, UI input, the world's update, routines,
 * animation, late update, layout and drawing. The platform is borrowed and must outlive the
 * engine. The display's size, visibility and context are passed to the renderer at construction
 * and again after events are polled, so drawing works from this frame's state.
 */
#include "engine/engine.h"

#include "engine/components.h"
#include "engine/data/component_registry.h"
#include "engine/data/style_sheet.h"
#include "engine/platform/analytics_client.h"
#include "engine/platform/audio_device.h"
#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/platform/network.h"
#include "engine/platform/page_calls.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/resources/resources.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scene/world.h"
#include "engine/text/fonts.h"
#include "engine/ui/ui.h"
#include "engine/util/log.h"
#include "engine/util/time.h"

/// A service may use those above it for as long as it lives.
struct Engine::Services {
    explicit Services(Platform& platform)
        : resources(platform.assetFolder() + "/resources", [&platform] { return platform.monotonicSeconds(); }) {}

    // Members are built from the top down and destroyed from the bottom up, so moving one changes
    // which services it can rely on.
    Time time;
    Input input;
    Network network;
    PageCalls pageCalls;
    AnalyticsClient analytics;
    ComponentRegistry registry;
    StyleSheet styles;
    Resources resources;
    SpriteLibrary sprites;
    Renderer renderer;
    Fonts fonts;
    Ui ui;
    RoutineScheduler routines;
    World world;
};

Engine::Engine(Platform& platform) : _platform(platform), _services(std::make_unique<Services>(platform)) {
    RegisterEngineComponents(_services->registry);
    FollowDisplay();
}

// Cleared before the struct starts to come apart, so that whatever this sets off still finds all
// the services whole.
Engine::~Engine() { _services->world.Clear(); }

void Engine::Frame(float elapsed) {
    Services& services = *_services;
    World& world = services.world;

    // Comes first because the next line already reads the new frame's delta time.
    services.time.BeginFrame(elapsed);
    _platform.audio().Advance(Time::unscaledDeltaTime());
    _platform.PollEvents();
    FollowDisplay();
    services.input.BeginFrame();
    // Called three times a frame, so that starts left pending by events, by Update or by
    // LateUpdate are run before the stages that follow.
    world.RunPendingStarts();
    services.network.Update();
    services.resources.Update();
    services.ui.HandleInput();
    world.Update();
    world.RunPendingStarts();
    services.routines.Update();
    world.Animate();
    world.LateUpdate();
    world.RunPendingStarts();
    services.ui.UpdateLayout();
    LogExceptions([&] { services.renderer.DrawFrame(); });
    services.routines.EndFrame();
    world.EndFrame();
    if (services.renderer.drawing()) _platform.display().Present();
}

void Engine::FollowDisplay() {
    const Display& display = _platform.display();
    Renderer& renderer = _services->renderer;
    renderer.SetScreen(display.size().width, display.size().height);
    renderer.SetDrawing(display.isVisible());
    // Comparing the two sides means that a handler is called only when display and renderer
    // disagree, not on each frame.
    if (display.hasContext() && !renderer.hasContext()) renderer.HandleContextCreated();
    if (!display.hasContext() && renderer.hasContext()) renderer.HandleContextLost();
}

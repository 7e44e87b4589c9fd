/*
 * Boots in one routine in which each awaited step finishes before the next begins, and ends by
 * handing the scene change to a component that outlives it.
 */
#include "frontend/startup.h"

#include "engine/data/fields.h"
#include "engine/scene/world.h"
#include "framework/analytics/analytics.h"
#include "frontend/panels/ui_directory.h"
#include "online/publisher_stack/save_manager.h"
#include "online/publisher_stack/web_manager.h"

namespace Varnel {
namespace {

Routine ReplaceActiveScene(std::string successor) {
    World& world = World::Get();
    const std::string leaving = world.activeScene();
    // The successor becomes active before the old scene is unloaded, and unused resources are
    // released only once that scene has really gone.
    world.SetActiveScene(successor);
    world.UnloadScene(leaving);
    while (world.IsSceneLoaded(leaving)) co_await NextFrame();
    Resources::UnloadUnused();
}

}  // namespace

void Startup::Describe(Fields& fields) {
    fields.Require("coreScene", coreScene);
    fields("gameScenes", gameScenes);
}

void Startup::HandleInitialize() { SaveManager::Instance->SetSaveType<SaveState>(); }

Routine Startup::Boot() {
    co_await World::Get().LoadSceneAsync(coreScene, LoadSceneMode::Additive);
    co_await EndOfFrame();
    Analytics::Instance->Initialize();
    HandleInitialize();
    co_await WebManager::Instance->Boot();

    // The core scene has to register a panel under this identifier, or Get throws and the boot
    // stops here.
    const Handle<UIRoot> login = &UIDirectory::Instance->Get("LoginMobile");
    // If the panel declines to open, the wait below ends at once and the boot goes on.
    login->Open();
    while (login->IsOpen()) co_await EndOfFrame();

    for (const std::string& scene : gameScenes) co_await World::Get().LoadSceneAsync(scene, LoadSceneMode::Additive);
    // This component goes with the boot scene, so one of the core scene sees the last step through.
    UIDirectory::Instance->StartRoutine(ReplaceActiveScene(coreScene));
}

}  // namespace Varnel

#include "frontend/components.h"

#include "engine/data/component_registry.h"
#include "frontend/avatars/bobble.h"
#include "frontend/avatars/bobble_mgr.h"
#include "frontend/avatars/bobble_preview.h"
#include "frontend/avatars/bobble_ui.h"

void RegisterFrontendComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each family.
    registry.Add<Varnel::BobbleMgr, Varnel::Bobble, Varnel::BobbleUI, Varnel::BobblePreview>();
    registry.AddAs<Varnel::BobbleHead>("AvatarHead");
}

#include "frontend/components.h"

#include "engine/data/component_registry.h"
#include "frontend/avatars/bobble.h"
#include "frontend/avatars/bobble_mgr.h"
#include "frontend/avatars/bobble_preview.h"
#include "frontend/avatars/bobble_ui.h"
#include "frontend/frontend.h"
#include "frontend/panels/auto_scroll_rect.h"
#include "frontend/panels/credits.h"
#include "frontend/panels/disconnected_ui.h"
#include "frontend/panels/loader.h"
#include "frontend/panels/login_mobile.h"
#include "frontend/panels/login_web.h"
#include "frontend/panels/settings_panel.h"
#include "frontend/panels/splash_sequence.h"
#include "frontend/panels/titlescreen.h"
#include "frontend/panels/ui_directory.h"
#include "frontend/scene_wiring.h"
#include "frontend/screenshot_camera.h"
#include "frontend/startup.h"
#include "frontend/voiceover/vo_button.h"
#include "frontend/voiceover/vo_source.h"

void RegisterFrontendComponents(ComponentRegistry& registry) {
    using namespace Varnel::UI;

    // One line for each family.
    registry.Add<Varnel::BobbleMgr, Varnel::Bobble, Varnel::BobbleUI, Varnel::BobblePreview>();
    registry.AddAs<Varnel::BobbleHead>("AvatarHead");
    registry.Add<Varnel::Startup, Frontend, OpenPanelButton, FrontendNotices, PanelCommands>();
    registry.Add<Varnel::UIRoot, Varnel::UIDirectory, Varnel::LoginMobile, LoginWeb, SettingsPanel, Loader>();
    registry.Add<SplashSequence, Titlescreen, Credits, Tobrin::AutoScrollRect, ScreenshotCamera>();
    registry.Add<DisconnectedLoadUI, DisconnectedNewUI, DisconnectedUploadUI, DisconnectedVoiceOverUI>();
    registry.Add<Varnel::VOManager, Varnel::VOSource, Varnel::VOButton, Varnel::VOButtonContainer>();
}

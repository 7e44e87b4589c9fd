/*
 * Hands the component classes of the game's views to the component registry in a single call. The
 * long list of headers is there because the template arguments below need the classes themselves.
 * The function keeps no state and makes no choices, so adding a component means including its
 * header and naming its class in the line of its family.
 */
#include "game_views/components.h"

#include "engine/data/component_registry.h"
#include "game_views/common/fader.h"
#include "game_views/common/figure_mount.h"
#include "game_views/common/full_text_page.h"
#include "game_views/common/npc_portrait.h"
#include "game_views/construction/construction_view.h"
#include "game_views/creation/creation_building.h"
#include "game_views/creation/creation_view.h"
#include "game_views/crisis/crisis_view.h"
#include "game_views/crisis/newspaper_view.h"
#include "game_views/end_game/bobble_head.h"
#include "game_views/end_game/certificate_printer.h"
#include "game_views/end_game/certificate_view.h"
#include "game_views/end_game/game_end_view.h"
#include "game_views/finance/finance_view.h"
#include "game_views/finance/tax_adjuster.h"
#include "game_views/finance/year_graph.h"
#include "game_views/front/credits_view.h"
#include "game_views/front/freeze_view.h"
#include "game_views/front/game_version_select_view.h"
#include "game_views/front/generic_message_view.h"
#include "game_views/front/loading_view.h"
#include "game_views/help/glossary_view.h"
#include "game_views/help/help_view.h"
#include "game_views/help/tutorial_view.h"
#include "game_views/hud/hud_flag_lanes.h"
#include "game_views/hud/hud_meter.h"
#include "game_views/hud/hud_view.h"
#include "game_views/overlay/language_controls.h"
#include "game_views/overlay/overlay_view.h"
#include "game_views/overlay/settings_panel.h"
#include "game_views/request/decision_support_ui.h"
#include "game_views/request/request.h"
#include "game_views/request/request_view.h"
#include "game_views/services/department_room.h"
#include "game_views/services/services_view.h"
#include "game_views/title/game_splash.h"
#include "game_views/title/title_view.h"
#include "game_views/title/versioned_title_screen.h"
#include "game_views/voiceover/mute_toggle.h"
#include "game_views/voiceover/vo_widget.h"
#include "game_views/voiceover/voice_manager.h"
#include "game_views/year_end/line_graph.h"
#include "game_views/year_end/year_end_view.h"

void RegisterGameViewComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each family.
    registry
        .Add<CreditScrollerControl, CreditsView, FreezeView, GameVersionSelectView, GenericMessageView, LoadingView>();
    // A family holds the views and also the smaller components that are mounted in them or beside
    // them.
    registry.Add<GameSplash, TitleView, VersionedTitleScreen>();
    registry.Add<CreationBuilding, CreationView>();
    // FinanceBar and FinanceBubble have no header of their own in the list above; they come in
    // with the other finance headers.
    registry.Add<FinanceBar, FinanceBubble, FinanceView, TaxAdjuster, YearGraph>();
    // The newspaper stands beside the construction view here, though its header lies with those of
    // the crises.
    registry.Add<ConstructionView, NewspaperView>();
    registry.Add<Fader, NpcPortrait>();
    registry.Add<HudFlag, HudFlagLanes, HudMeter, HUDView>();
    registry.Add<GlossaryView, HelpButton, HelpView, TutorialView>();
    registry.Add<ChangeLanguageButton, RV::UI::LanguageGroup>();
    registry.Add<Fader, FigureMount, FullTextPage, NpcPortrait>();
    // Both request views come from the one header, request_view.h.
    registry.Add<CrisisView, DecisionSupportUI, Request, Request1View, Request2View>();
    registry.Add<DepartmentRoom, ServicesView>();
    registry.Add<ChangeLanguageButton, RV::UI::LanguageGroup, OverlayView, PMSettingsPanel>();
    registry.Add<MuteToggle, VoiceManager, VOWidget>();
    registry.Add<YearEndView, LineGraph>();
    // The certificate classes belong to the end of the game, so they share its line.
    registry.Add<GameEndView, BobbleHead, CertificateView, Certificate, CertificatePrinter>();
}

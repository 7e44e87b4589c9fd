#include "game_views/components.h"

#include "engine/data/component_registry.h"
#include "game_views/common/fader.h"
#include "game_views/common/npc_portrait.h"
#include "game_views/voiceover/mute_toggle.h"
#include "game_views/voiceover/vo_widget.h"
#include "game_views/voiceover/voice_manager.h"

void RegisterGameViewComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line for each family.
    registry.Add<Fader, NpcPortrait>();
    registry.Add<MuteToggle, VoiceManager, VOWidget>();
}

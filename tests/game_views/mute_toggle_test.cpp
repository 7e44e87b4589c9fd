/*
 * Checks that mute toggles built from the same style agree with each other and with the music
 * volume, whichever of them is tapped.
 */
#include "engine/data/template.h"
#include "engine/ui/button.h"
#include "framework/audio/sound_manager.h"
#include "game/game.h"
#include "support/staged_game_test.h"

namespace {

using MuteToggleTest = StagedGameTest;

Node& MakeToggle() { return Template::FromXml("<Widget style='mute-toggle'/>")->Instantiate(); }

// Expects a single button to be found; the name of its node tells the state.
Button& Shown(const Node& toggle) {
    const std::vector<Button*> buttons = toggle.GetComponentsInChildren<Button>();
    EXPECT_EQ(buttons.size(), 1u);
    return *buttons.at(0);
}

TEST_F(MuteToggleTest, EveryToggleFollowsATapOnAnyOfThem) {
    const Node& first = MakeToggle();
    Shown(first).onClick.Raise();
    EXPECT_EQ(SoundManager::GetVolume(SoundChannel::BG), 0);

    // Built after the mute, so it has to start out as SoundOff without having seen the tap.
    const Node& second = MakeToggle();
    for (const Node* toggle : {&first, &second}) EXPECT_EQ(Shown(*toggle).node().name, "SoundOff");
    Shown(second).onClick.Raise();
    for (const Node* toggle : {&first, &second}) EXPECT_EQ(Shown(*toggle).node().name, "SoundOn");
    EXPECT_EQ(SoundManager::GetVolume(SoundChannel::BG), 1);
}

}  // namespace

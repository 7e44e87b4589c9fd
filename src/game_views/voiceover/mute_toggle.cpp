/*
 * Shows the button that matches the game's mute state, which it reads on every enable and after
 * each click, and otherwise follows through onMute.
 */
#include "game_views/voiceover/mute_toggle.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "game/game.h"

void MuteToggle::Describe(Fields& fields) {
    fields.Require("on", _on);
    fields.Require("off", _off);
}

void MuteToggle::OnCreate() {
    Game::instance->onMute.Add(this, &MuteToggle::HandleOnMute);
    _on->onClick.Add(this, &MuteToggle::HandleOnValueChanged);
    _off->onClick.Add(this, &MuteToggle::HandleOnValueChanged);
}

void MuteToggle::OnEnable() { UpdateButton(Game::instance->session.muted); }

void MuteToggle::UpdateButton(bool muted) {
    // Both buttons run the same toggle. Unmuted shows _on, and a click that mutes swaps it for
    // _off.
    _on->node().SetActive(!muted);
    _off->node().SetActive(muted);
}

void MuteToggle::HandleOnValueChanged() {
    // While this is set, HandleOnMute skips any event raised by our own toggle, and the buttons
    // are updated once, from the resulting state.
    _ignoreEvent = true;
    Game::instance->ToggleMute();
    _ignoreEvent = false;
    UpdateButton(Game::instance->session.muted);
}

void MuteToggle::HandleOnMute(bool muted) {
    if (!_ignoreEvent) UpdateButton(muted);
}

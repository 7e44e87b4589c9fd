/*
 * Applies the mute switch to the sound channels and changes the background music. PlayMusic stops
 * the old piece, which stores its position under the old type, and then starts the new one from
 * the position last stored for it. The current type and the current sound therefore have to change
 * in that order.
 */
#include "engine/audio/audio_source.h"
#include "engine/util/random.h"
#include "framework/audio/sound_manager.h"
#include "game/game.h"

namespace {

constexpr float MUSIC_FADE = 0.5f;

}  // namespace

// clang-format off
const std::vector<std::string> Game::PRELOAD_SOUNDS = {
    "music2", "music1", "music4", "win", "lose", "airport", "bus", "clinic", "coneclose", "convention", "library",
    "ferriswheel", "firehouse", "park", "veggies", "waterplant", "stadium", "crisisEarthquake", "crisisFinance",
    "crisisFreezing", "crisisFreezingAmbi", "crisisSick", "crisisWater", "crisisFire", "crisis_crowd_panic",
    "buyroad", "citizenignored", "click", "badnotify", "bell", "whistle", "wrong", "conepop", "confirm",
    "constructbuilding", "failure", "footsteps", "goodnotify", "mouseover", "nomoney2", "populationminus",
    "populationplus", "news", "ticker", "hold_that_thought", "tooltip_expand", "cameraMove", "popuptask",
    "increase", "success", "financeCrisisBubble", "title_screen", "game_creation_panel_enter",
    "game_creation_panel_exit", "game_creation_county_name_exit", "male_resident_rejected_01",
    "male_resident_rejected_02", "male_resident_rejected_03", "male_resident_fulfilled_good_01",
    "male_resident_fulfilled_good_02", "male_resident_fulfilled_good_03", "male_resident_fulfilled_bad_01",
    "male_resident_fulfilled_bad_02", "male_resident_fulfilled_bad_03", "female_resident_rejected_01",
    "female_resident_rejected_02", "female_resident_rejected_03", "female_resident_fulfilled_good_01",
    "female_resident_fulfilled_good_02", "female_resident_fulfilled_good_03", "female_resident_fulfilled_bad_01",
    "female_resident_fulfilled_bad_02", "female_resident_fulfilled_bad_03", "end_game_bobbles_appear",
    "end_game_new_line", "end_game_new_line_with_bounce", "end_game_score_counter", "swish01", "swish02", "swish03",
    "swish04", "swish05", "swish06", "swish07", "swish08"};
// clang-format on

void Game::SetMute(bool muted) {
    // A reference, so the master switch below is written into the session's own settings.
    PMSavedSettings& chosen = session.SavedSettings;
    session.muted = muted;
    chosen.masterAudio = !muted;
    // Muting sets the channels to 0 but leaves the saved volumes alone, so unmuting can read them
    // again.
    SoundManager::SetVolume(SoundChannel::BG, muted ? 0 : chosen.bgmVolume / 100);
    SoundManager::SetVolume(SoundChannel::SFX, muted ? 0 : chosen.soundEffectsVolume / 100);
    SoundManager::SetVolume(SoundChannel::VOICE, muted ? 0 : chosen.voiceVolume / 100);
    onMute.Raise(muted);
}

void Game::PlayMusic(MusicType type) {
    // Asking for the piece already chosen lets it play on without a new fade or a jump.
    if (type == _currentMusicType) return;
    // Must run while _currentMusicType still names the old piece.
    StopMusic();
    _currentMusicType = type;
    if (type == MusicType::None) return;

    // None has returned above, so the value can index the names and the stored times.
    const auto index = static_cast<size_t>(type);
    _currentMusic = SoundManager::PlayBG(MUSIC_NAMES[index]).FadeIn(MUSIC_FADE);
    // The stored times start at 0, so a piece not yet stopped begins at its start.
    _currentMusic->audioSource()->SetTime(_lastMusicTime[index]);
}

void Game::StopMusic() {
    if (!_currentMusic) return;
    // Without a source there is no position to read, and the earlier one is kept.
    if (const AudioSource* source = _currentMusic->audioSource()) {
        _lastMusicTime[static_cast<size_t>(_currentMusicType)] = source->time();
    }
    _currentMusic->FadeOutStop(MUSIC_FADE);
    _currentMusic.reset();
}

// The number completes a name from the preload list: 3 gives "swish03".
void Game::PlayRandomWoosh() { SoundManager::PlaySFX("swish0" + std::to_string(Random::Range(1, 9))); }

/*
 * Sets up the game root, picks the edition and the difficulty's settings, measures play time, and
 * passes saving and leaving on to the flow component. Creation publishes the static instance and
 * resets the session; the start hook then routes language texts through ParseString.
 * SetGameVersion has to run before GameVersion and EventName, which throw without an edition. Play
 * time is the gap between two calls, taken from one stored timestamp.
 */
#include "game/game.h"

#include "engine/data/fields.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/util/log.h"
#include "framework/localization/language_manager.h"
#include "framework/macros/macro_manager.h"

void Game::CrisisSettings::Describe(Fields& fields) {
    fields.Require("crisis", crisis);
    fields("tint", tint);
    fields("saturation", saturation);
    fields("zombieCount", zombieCount);
    fields("startSfx", startSfx);
    fields("loopSfx", loopSfx);
}

void Game::Describe(Fields& fields) {
    DescribeMap(fields);
    fields("camMain", _camMain);
    fields.Require("settings", _settings);
    fields.Require("versionConfigs", _versionConfigs);
    fields("crisisScreenEffects", _crisisScreenEffects);
    fields("zombieTint", _zombieTint);
    fields("buildingZoomCurve", _buildingZoomCurve);
    fields("buildingMoveCurve", _buildingMoveCurve);
    fields("buildingZoom", _buildingZoom);
    fields("maxResidents", _maxResidents);
    fields("pointRequest", _pointRequest);
    fields("pointRequestMax", _pointRequestMax);
    fields("pointPopulation", _pointPopulation);
    fields("pointPopulationMax", _pointPopulationMax);
    fields("pointApproval", _pointApproval);
    // settings() uses the DifficultyType value as an index into this list, so a list of another
    // length is refused at load.
    if (_settings.size() != EnumMembers<DifficultyType>().size()) fields.Fail("each difficulty needs its settings");
}

void Game::OnCreate() {
    instance = this;
    session.Reset();
    StartCountingPlaytime();
    if (!_camMain) return;
    _camMain->node().SetActive(false);
    _camMain->SetBackgroundColor(Color::Black());
    _mainCamCenterPos = _camMain->node().position();
}

void Game::OnStart() {
    for (const auto& language : LanguageManager::Instance->GetAvailableLanguages()) {
        language->AddPostProcessingByValue(
            this, [this](std::string_view, const std::string& text) { return ParseString(text); });
    }
}

const VersionConfig& Game::GameVersion() {
    if (!HasGameVersion()) {
        throw std::logic_error(
            "Game version is NOT set at this time! Please move the code to after game version selection");
    }
    return *instance->_gameVersion;
}

void Game::SetGameVersion(std::string_view versionCode) {
    const auto& editions = _versionConfigs->editions;
    const auto chosen = std::find_if(editions.begin(), editions.end(),
                                     [&](const VersionConfig& edition) { return edition.versionCode == versionCode; });
    if (chosen == editions.end())
        throw std::invalid_argument(fmt::format("[Game] There is no edition '{}'", versionCode));
    // Points into the edition list instead of copying. The shared configs held by this object keep
    // the entry alive, so they must not be swapped while an edition is chosen.
    _gameVersion = &*chosen;
    MacroManager::Instance->editionCode = chosen->versionCode;
}

const Settings& Game::settings(DifficultyType difficulty) const {
    return *_settings.at(static_cast<size_t>(difficulty));
}

const Settings::ExpansionSettings& Game::GetExpansionSettings(int expansion) {
    // A save from before an area existed has dealt it nothing.
    const int dealt = session.GetExpansion(expansion).settingsIndex;
    // If area 2 was dealt 0 it uses entry 0; if its index is negative it uses its own entry, 2.
    // at() throws when the settings have no such entry.
    return settings().expansions.at(dealt < 0 ? expansion : dealt);
}

const Game::CrisisSettings* Game::FindCrisisSettings(CrisisType crisis) const {
    for (const CrisisSettings& effects : _crisisScreenEffects) {
        if (effects.crisis == crisis) return &effects;
    }
    return nullptr;
}

std::string Game::EventName(std::string_view suffix) {
    // No separator is added, so the suffix brings its own underscore, as "_start_game" does.
    return fmt::format("PM_{}{}", GameVersion().versionCode, suffix);
}

IGameFlow& Game::flow() const {
    auto* flow = GetComponent<IGameFlow>();
    if (!flow) throw std::logic_error("[Game] The scene has no game flow");
    return *flow;
}

void Game::StartCountingPlaytime() { _lastPlaytimeUpdate = Application::utcNow(); }

void Game::UpdatePlaytime() {
    const DateTime now = Application::utcNow();
    // The clock is read once, and that reading also starts the next interval, so no time is lost
    // or counted twice.
    const int64_t played = now.microseconds - std::exchange(_lastPlaytimeUpdate, now).microseconds;
    // A system clock that was set back gives a negative interval, which counts as zero.
    session.playtime = session.playtime + TimeSpan::FromMicroseconds(std::max<int64_t>(played, 0));
    Log::Info("[Game] Playtime is now: {}", session.playtime.ToString());
}

void Game::SaveGame() {
    // Must come before the session is stored, or the save would lack the time since the last
    // update.
    UpdatePlaytime();
    flow().StoreSession();
}

void Game::ExitToTitle() {
    flow().ExitToTitle();
    // Raised after the flow has handled the exit, so listeners run last.
    onExitToTitle.Raise();
}

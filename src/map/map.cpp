/*
 * Runs the map as a whole: it picks the theme for the edition, keeps the player and the residents,
 * and passes commands on to buildings and expansions. OnCreate sets up the waypoints and the
 * player; loaded content then hides the map and chooses the theme whose expansions later calls
 * work on. Residents go from SpawnResident through their exit event to Recycle, which hands them
 * back to the actor factory.
 */
#include "map/map.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "framework/toolkit/util.h"
#include "game/game.h"
#include "map/actors/actor_factory.h"
#include "map/actors/player.h"
#include "map/areas/expansion.h"
#include "map/areas/map_theme.h"
#include "map/buildings/building.h"
#include "map/residents/resident.h"
#include "map/waypoints/waypoint_manager.h"

using Waypoints::Waypoint;

namespace {

/// Nobody arrives at a gateway while another resident is this near it.
constexpr float GATEWAY_CLEARANCE = 0.5f;

}  // namespace

// Both are defined here, where WaypointManager is a complete type, because destroying its owning
// pointer needs that.
Map::Map() = default;
Map::~Map() = default;

void Map::Describe(Fields& fields) {
    fields.Require("mapBaseThemes", _mapBaseThemes);
    fields.Require("sharedWaypointsParentTransform", _sharedWaypointsParentTransform);
    fields.Require("prefabPlayer", _prefabPlayer);
    fields.Require("playerStartWaypoint", _playerStartWaypoint);
    fields("buildings", _buildings);
    fields.Require("containerActors", _containerActors);
    fields("hideInBasicMode", _hideInBasicMode);
    fields.Require("decisionSupportFaderAnimator", _decisionSupportFaderAnimator);
    // ChooseTheme falls back on the first theme, so there has to be one.
    if (fields.reading() && _mapBaseThemes.empty()) fields.Fail("a map needs at least one theme");
}

Player& Map::player() const { return *_player; }

void Map::OnCreate() {
    _waypointManager = std::make_unique<Waypoints::WaypointManager>(
        _sharedWaypointsParentTransform->GetComponentsInChildren<Waypoint>(Search::IncludeInactive));
    _player = &Utils::Util::Mount<Player>(*_prefabPlayer, *_containerActors);
    // Needs the player that the line above has mounted.
    MovePlayerToStart();

    Game& game = *Game::instance;
    game.onPopulationChanged.Add(this, &Map::HandlePopulationChanged);
    game.onStructureBuilt.Add(this, &Map::HandleStructureBuilt);
    game.onFundsChanged.Add(this, &Map::HandleFundsChanged);
}

void Map::OnStart() { Game::instance->content.OnContentLoaded.Add(this, &Map::HandleContentLoaded); }

void Map::HandleContentLoaded() {
    HideCenterBuildings();
    Hide();
    // Fills _expansions, so it has to come before the loop.
    ChooseTheme();
    int id = 0;
    for (Expansion* expansion : _expansions) {
        expansion->Hide();
        expansion->HidePurchaseUI();
        // AddUnique keeps a single subscription if content is loaded again.
        expansion->onPurchase.AddUnique(this, &Map::HandleExpansionPurchase);
        expansion->onExpandUI.AddUnique(this, &Map::HandleExpansionExpandUI);
        // Ids follow the theme's order from 0: three expansions get 0, 1 and 2.
        expansion->id = id++;
    }
}

void Map::ChooseTheme() {
    const std::string& code = Game::GameVersion().versionCode;
    MapTheme* chosen = nullptr;
    for (MapTheme* theme : _mapBaseThemes) {
        const bool matches = theme->versionCode() == code;
        // Each theme is switched on or off, so that one left active in the scene does not show
        // beside the chosen one.
        theme->node().SetActive(matches);
        if (matches) chosen = theme;
    }
    if (!chosen) {
        Log::Error("No Map Base Theme exists for version: {}", code);
        chosen = _mapBaseThemes.front();
        chosen->node().SetActive(true);
    }
    _expansions = chosen->expansions();
}

void Map::Hide() { node().SetActive(false); }

void Map::Pause() { SetPaused(true); }

void Map::Resume() { SetPaused(false); }

void Map::SetPaused(bool paused) {
    const auto pauseables = node().GetComponentsInChildren<IPauseable>();
    for (IPauseable* pauseable : pauseables) paused ? pauseable->Pause() : pauseable->Resume();

    // Inactive animators are included, so that one shown during a pause has already been stopped.
    const auto animators = node().GetComponentsInChildren<Animator>(Search::IncludeInactive);
    for (Animator* animator : animators) {
        // Pausing skips animators tagged "NotPausable", while resuming sets each one found to
        // speed 1, whatever it ran at before.
        if (!paused || animator->node().tag != "NotPausable") animator->SetSpeed(paused ? 0 : 1);
    }
    Log::Info("[Map] {} {} objects.", paused ? "Paused" : "Resumed", pauseables.size() + animators.size());
}

void Map::SetBasicMode(bool isOn) {
    _player->node().SetActive(!isOn);
    for (Node* object : _hideInBasicMode) object->SetActive(!isOn);
}

void Map::SetDecisionSupportFader(bool isOn) { _decisionSupportFaderAnimator->SetBool("faderOn", isOn); }

void Map::MovePlayerToStart() { _player->node().SetPosition(_playerStartWaypoint->node().position()); }

// Returns null when no gateway is free or the factory supplies nobody, so callers must check the
// result.
Resident* Map::SpawnResident(GenderType gender) {
    Game& game = *Game::instance;
    std::vector<Waypoint*> gateways = _waypointManager->GetWaypointsWithFlags({Waypoint::Flags::ResidentGateway});
    // A gateway with a resident 0.4 away is dropped; one whose nearest resident is exactly 0.5
    // away stays, as the test is strict.
    std::erase_if(gateways, [&](const Waypoint* gateway) {
        return game.AreThereNearbyResidents(gateway->node().position(), GATEWAY_CLEARANCE, nullptr);
    });
    if (gateways.empty()) {
        Log::Warning("[Map] No spawn points available!");
        return nullptr;
    }
    const Waypoint& gateway = *gateways[Random::Index(gateways)];

    // Collects each head that residents on the map wear once, then adds the player's, for the
    // factory to take into account.
    std::vector<std::string> wornHeads;
    for (const Resident* other : node().GetComponentsInChildren<Resident>()) {
        const std::string& head = other->GetParts().front()->id();
        if (std::find(wornHeads.begin(), wornHeads.end(), head) == wornHeads.end()) wornHeads.push_back(head);
    }
    wornHeads.push_back(game.session.headId);

    Resident* resident = game.actorFactory().CreateRandomResident(wornHeads, gender);
    if (!resident) {
        Log::Warning("[Map] Unable to create new resident!");
        return nullptr;
    }
    // Parent, position and handlers are set before activation, so that the resident wakes at its
    // gateway with its exit already watched.
    resident->node().SetParent(_containerActors);
    resident->node().SetPosition(gateway.node().position());
    resident->onExitMap.Add(this, &Map::HandleOnResidentLeave);
    resident->onRecycled.Add(this, &Map::HandleOnResidentRecycled);
    resident->node().SetActive(true);
    resident->Reset();
    resident->ScaleIn();
    resident->FindNewWaitingPosition();
    return resident;
}

void Map::RecycleAllResidents() {
    // The list is gathered before the first resident is recycled, so changes to the node tree do
    // not disturb the loop.
    for (Resident* resident : node().GetComponentsInChildren<Resident>()) Recycle(*resident);
}

void Map::Recycle(Resident& resident) {
    Game::instance->actorFactory().RecycleActor(resident);
    // Raised last, so handlers get a resident that has already been returned to the factory.
    resident.onRecycled.Raise(resident);
}

void Map::HandleOnResidentLeave(Resident& resident) { Recycle(resident); }

void Map::HandleOnResidentRecycled(Resident& resident) {
    // SpawnResident adds both handlers to each resident it places. Left on a resident that is used
    // again, they would run twice.
    resident.onExitMap.Remove(this, &Map::HandleOnResidentLeave);
    resident.onRecycled.Remove(this, &Map::HandleOnResidentRecycled);
}

Building* Map::GetServiceBuilding(ServiceType service) const {
    for (Building* building : _buildings) {
        // Compares the service after the edition's conversion, and the first match wins.
        if (building->service() == service) return building;
    }
    return nullptr;
}

void Map::HideCenterBuildings() {
    for (ServiceType service : Game::instance->centerServices()) {
        if (Building* building = GetServiceBuilding(service)) building->node().SetActive(false);
    }
}

void Map::SetService(ServiceType activeService) {
    // Runs before the check, so a service that is not a center service leaves the center buildings
    // hidden.
    HideCenterBuildings();
    const std::vector<ServiceType>& center = Game::instance->centerServices();
    if (std::find(center.begin(), center.end(), activeService) == center.end()) {
        Log::Error("[Map] The service {} is not set as a center service!", EnumName(activeService));
    } else if (Building* building = GetServiceBuilding(activeService)) {
        building->node().SetActive(true);
    }
}

void Map::CloseAllTooltips() {
    for (Building* building : _buildings) building->CloseTooltip();
    // Covers the expansions of the chosen theme only.
    for (Expansion* expansion : _expansions) {
        expansion->HideStructureTooltip();
        expansion->RetractExpansionUI();
    }
}

void Map::EnableBuildingTooltips() {
    // Sets only whether a tap may expand the tooltip; ShowBuildingTooltips makes the badge itself
    // visible.
    for (Building* building : _buildings) building->isTooltipEnabled = true;
}

void Map::DisableBuildingTooltips() {
    for (Building* building : _buildings) building->isTooltipEnabled = false;
}

void Map::ShowBuildingTooltips() {
    for (Building* building : _buildings) building->ShowTooltip();
}

void Map::HideBuildingTooltips() {
    for (Building* building : _buildings) building->HideTooltip();
}

void Map::DeselectAllBuildings() {
    // Sent to each building, so the map need not remember which one was inspected.
    for (Building* building : _buildings) building->DeInspectBuilding();
}

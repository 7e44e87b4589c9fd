/*
 * Turns a press on the map into a walk, an opened tooltip or an event. ReadPress finds the front
 * target under the pointer, and UpdateInput picks a handler by its tag. A visit to a building or
 * resident takes two steps: the click handler starts the player's path and hooks its end, and the
 * completion handler raises the event that the game listens to. A new path cancels the earlier
 * walk through onPathStarted, so the last clicked resident may be replaced only after that path
 * has started.
 */
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "framework/toolkit/util.h"
#include "game/game.h"
#include "map/actors/player.h"
#include "map/buildings/building.h"
#include "map/buildings/structure.h"
#include "map/map.h"
#include "map/residents/resident.h"

namespace {

constexpr float RAY_LENGTH = 50;
// A press on a node tagged UI matches no case in UpdateInput and so does nothing. Being listed
// here, it still keeps the press from counting as open ground and moving the player.
constexpr std::string_view TARGET_TAGS[] = {"Building", "Tooltip", "Resident", "UI", "Structure"};

struct Press {
    Vec3 point;
    Node* target = nullptr;
};

/// Nothing unless the pointer went down this frame, and on the map rather than on a widget over it.
std::optional<Press> ReadPress() {
    if (!Input::pointerWentDown() || Utils::Util::IsPointerOverUIObject()) return std::nullopt;

    const Vec3 point = Game::instance->camMain().ScreenToWorld(Input::pointerPosition());
    return Press{point, Map::TargetAt(point)};
}

template <class T>
T& OwnerOf(const Node& target) {
    return *Handle<T>(target.GetComponentInParent<T>());
}

}  // namespace

Node* Map::TargetAt(Vec3 point) {
    Node* target = nullptr;
    for (const Collider* hit : Collider::RaycastAll(point, RAY_LENGTH)) {
        Node& node = hit->node();
        if (std::find(std::begin(TARGET_TAGS), std::end(TARGET_TAGS), node.tag) == std::end(TARGET_TAGS)) continue;
        // The smaller z is in front: of nodes at z 2, -1 and 0, the one at -1 is returned. At
        // equal z the earlier hit stays.
        if (!target || node.position().z < target->position().z) target = &node;
    }
    return target;
}

void Map::UpdateInput() {
    const std::optional<Press> press = ReadPress();
    if (!press) return;

    const Node* target = press->target;
    if (!target) {
        SendPlayerToPosition(press->point);
    } else if (target->tag == "Tooltip") {
        ClickTooltip(OwnerOf<Building>(*target));
    } else if (target->tag == "Building") {
        ClickBuilding(OwnerOf<Building>(*target));
    } else if (target->tag == "Resident") {
        ClickResident(OwnerOf<Resident>(*target));
    } else if (target->tag == "Structure") {
        ClickStructure(OwnerOf<Structure>(*target));
    }
}

void Map::UpdateInspectModeInput() {
    const std::optional<Press> press = ReadPress();
    const Node* target = press ? press->target : nullptr;
    if (target && (target->tag == "Tooltip" || target->tag == "Building")) InspectBuilding(OwnerOf<Building>(*target));
}

void Map::InspectBuilding(Building& building) {
    DeselectAllBuildings();
    onBuildingInspect.Raise(building);
    building.InspectBuilding();
}

void Map::SendPlayerToPosition(Vec3 position) {
    auto path = _player->GetPathToPosition(position.xy());
    if (!path) return;
    _player->FollowPath(std::move(*path), Game::instance->settings().playerSpeed);
    CloseAllTooltips();
    _lastBuildingClicked = nullptr;
    // Cleared only after FollowPath, because cancelling a walk to a resident still needs to know
    // which one it was.
    _lastResidentClicked = nullptr;
}

void Map::ClickTooltip(Building& building) {
    // The first tap opens the tooltip and a second one sends the player to the building. A closed
    // tooltip that is disabled ignores the tap.
    if (building.isTooltipExpanded()) {
        ClickBuilding(building);
    } else if (building.isTooltipEnabled) {
        CloseAllTooltips();
        building.ExpandTooltip();
    }
}

// Starting a path ends the walk before it, so each walk's hooks are set only once its own path has started.

void Map::ClickBuilding(Building& building) {
    _lastBuildingClicked = &building;
    _player->GotoWaypoint(&building.entrance(), Game::instance->settings().playerSpeed);
    _player->onPathComplete.AddUnique(this, &Map::HandleEnterBuildingComplete);
    _player->onPathStarted.AddUnique(this, &Map::HandleEnterBuildingCanceled);
    CloseAllTooltips();
}

void Map::HandleEnterBuildingComplete() {
    // Both hooks go before the event is raised, so a path that a listener starts is not taken for
    // a cancelled visit.
    HandleEnterBuildingCanceled();
    onEnterBuilding.Raise(_lastBuildingClicked->service());
}

void Map::HandleEnterBuildingCanceled() {
    _player->onPathComplete.Remove(this, &Map::HandleEnterBuildingComplete);
    _player->onPathStarted.Remove(this, &Map::HandleEnterBuildingCanceled);
}

void Map::ClickResident(Resident& resident) {
    if (!resident.isInteractable()) return;
    CloseAllTooltips();

    const Settings& settings = Game::instance->settings();
    auto path = _player->GetPathToPosition(resident.node().position().xy());
    if (!path) return;
    _player->FollowPath(std::move(*path), settings.playerSpeed);

    // When a walk to resident A gives way to one to B, FollowPath has just unhooked A and sent it
    // to a new waiting place through this field, so B may be stored only now.
    _lastResidentClicked = &resident;
    resident.onLeave.Add(this, &Map::HandleTalkToResidentExit);
    resident.onIgnored.Add(this, &Map::HandleTalkToResidentExit);
    resident.onRecycled.Add(this, &Map::HandleTalkToResidentExit);
    Game::instance->onCrisisChanged.Add(this, &Map::HandleTalkToResidentCrisisChanged);
    _player->onPathComplete.Add(this, &Map::HandleTalkToResidentComplete);
    _player->onPathStarted.Add(this, &Map::HandleTalkToResidentCanceled);

    // Shortens the path already under way, so that the player stops at the follow distance and not
    // on top of the resident.
    _player->path->CutBack(settings.resident.followDistance);
    onClickResident.Raise(resident);
}

void Map::RemoveTalkHooks() {
    _lastResidentClicked->onLeave.Remove(this, &Map::HandleTalkToResidentExit);
    _lastResidentClicked->onIgnored.Remove(this, &Map::HandleTalkToResidentExit);
    _lastResidentClicked->onRecycled.Remove(this, &Map::HandleTalkToResidentExit);
    Game::instance->onCrisisChanged.Remove(this, &Map::HandleTalkToResidentCrisisChanged);
    _player->onPathComplete.Remove(this, &Map::HandleTalkToResidentComplete);
    _player->onPathStarted.Remove(this, &Map::HandleTalkToResidentCanceled);
}

void Map::HandleTalkToResidentComplete() {
    RemoveTalkHooks();
    onTalkToResident.Raise(*_lastResidentClicked);
}

void Map::HandleTalkToResidentCanceled() {
    RemoveTalkHooks();
    _lastResidentClicked->FindNewWaitingPosition();
}

void Map::HandleTalkToResidentExit() {
    HandleTalkToResidentCanceled();
    _player->StopFollowingPath();
}

// The player walks on, but arriving no longer starts a talk, and the resident is not sent to a new
// waiting place.
void Map::HandleTalkToResidentCrisisChanged() { RemoveTalkHooks(); }

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/data/template.h"
#include "game/game_types.h"

class Animator;
class Building;
class Expansion;
class MapTheme;
class Player;
class Resident;
class Structure;

namespace Waypoints {
class Waypoint;
class WaypointManager;
}  // namespace Waypoints

/// The county seen from above: its roads, buildings and areas, and everyone who walks there. The game's states drive
/// it and listen to its events. Taps and walks are in map_input.cpp, buying and growing in map_areas.cpp.
class Map : public Component {
public:
    Map();
    ~Map() override;

    /// The player has reached a department's door.
    Event<ServiceType> onEnterBuilding;
    /// The player has reached a tapped resident.
    Event<Resident&> onTalkToResident;
    /// The player has set off towards a tapped resident.
    Event<Resident&> onClickResident;
    Event<Structure&> onClickStructure;
    Event<Building&> onBuildingInspect;

    Waypoints::WaypointManager& waypointManager() const { return *_waypointManager; }
    Player& player() const;
    /// The chosen edition's areas, in the order of their saved states. Empty until content has loaded.
    const std::vector<Handle<Expansion>>& expansions() const { return _expansions; }

    /// Also catches up with the townships' growth and with what the county can afford.
    void Show();
    void Hide();
    /// Takes away everything that a game has added.
    void Reset();
    void Pause();
    void Resume();
    /// Hides the player and whatever else a full bake of the static map stands in for.
    void EnableBasicMode() { SetBasicMode(true); }
    void DisableBasicMode() { SetBasicMode(false); }
    void SetDecisionSupportFader(bool isOn);

    /// Null, with a warning, when no gateway or no resident is free.
    Resident* SpawnResident(GenderType gender);
    void RecycleAllResidents();
    void MovePlayerToStart();

    /// What a tap at that point of the camera's plane would hit, if anything.
    static Node* TargetAt(Vec3 point);
    /// Acts on this frame's press, if there is one.
    void UpdateInput();
    /// The same while the department guide is open, when a press can only pick a building.
    void UpdateInspectModeInput();
    void SendPlayerToPosition(Vec3 position);
    void ClickTooltip(Building& building);
    void ClickBuilding(Building& building);
    void ClickResident(Resident& resident);
    void ClickStructure(Structure& structure) { onClickStructure.Raise(structure); }
    void InspectBuilding(Building& building);

    Building* GetServiceBuilding(ServiceType service) const;
    /// Puts that department on the centre plot.
    void SetService(ServiceType activeService);
    void CloseAllTooltips();
    void EnableBuildingTooltips();
    void DisableBuildingTooltips();
    void ShowBuildingTooltips();
    void HideBuildingTooltips();
    void DeselectAllBuildings();

    /// Buys the area, whether or not the county can afford it.
    void UnlockExpansion(int expansionIndex);
    void UpdateTownshipGrowth(bool useEffects);
    void ShowExpansionPurchase();
    void HideExpansionPurchase();
    void EnablePlots();
    void DisablePlots();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void HandleContentLoaded();
    void ChooseTheme();
    void HideCenterBuildings();
    void SetBasicMode(bool isOn);
    void SetPaused(bool paused);

    void Recycle(Resident& resident);
    void HandleOnResidentLeave(Resident& resident);
    void HandleOnResidentRecycled(Resident& resident);

    void HandleEnterBuildingComplete();
    void HandleEnterBuildingCanceled();
    void HandleTalkToResidentComplete();
    void HandleTalkToResidentCanceled();
    void HandleTalkToResidentExit();
    void HandleTalkToResidentCrisisChanged();
    void RemoveTalkHooks();

    void HandlePopulationChanged();
    void HandleFundsChanged();
    void HandleStructureBuilt(int expansion, StructureType structure);
    void HandleExpansionExpandUI(Expansion& expansion);
    void HandleExpansionPurchase(Expansion& expansion);

    std::vector<Handle<MapTheme>> _mapBaseThemes;
    Handle<Node> _sharedWaypointsParentTransform;
    std::vector<Handle<Expansion>> _expansions;
    TemplatePtr _prefabPlayer;
    Handle<Waypoints::Waypoint> _playerStartWaypoint;
    std::vector<Handle<Building>> _buildings;
    Handle<Node> _containerActors;
    std::vector<Handle<Node>> _hideInBasicMode;
    Handle<Animator> _decisionSupportFaderAnimator;

    std::unique_ptr<Waypoints::WaypointManager> _waypointManager;
    Handle<Player> _player;
    Handle<Building> _lastBuildingClicked;
    Handle<Resident> _lastResidentClicked;
    bool _populationChanged = false;  // While the map was hidden.
};

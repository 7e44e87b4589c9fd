#pragma once

#include "framework/toolkit/timer.h"
#include "game/states/state_game.h"

class Actor;
class Structure;

/// The playing state: the map is live and the month clock runs, except while something on the screen holds it.
/// The clock's ticks and crises are in state_map_clock.cpp, the tutorials in state_map_tutorials.cpp.
class Game::StateMap : public StateGame, public IStateMap {
public:
    StateMap(Game& game, Flow& flow, const char* name);

    void Enter() override;
    State* Update() override;
    void Exit() override;

    /// Prepares the session's year, and returns this state for the caller to go to.
    StateMap& Reset();
    /// Drops whatever is still to happen in a game that is being left.
    void Abandon();
    /// Goes to the year's end. Any months that are left bring no income.
    void EndYear();

    Resident* GetResident() const override { return _resident; }
    void SetResident(Handle<Resident> resident) { _resident = std::move(resident); }
    void FulfilledRequest() { _fulfilledRequest = true; }
    Utils::Timer& timer() override { return _timer; }
    void HandleDecisionSupportOpen() override;
    void HandleDecisionSupportClose() override;

private:
    struct Tutorial;

    static constexpr int DECEMBER = 11;

    /// Whether a panel covers the map, which the player has to close before anything else happens.
    bool IsCovered() const;
    bool ShouldClockRun() const;
    void SetClockRunning(bool running);
    void RefreshClock();
    void SetMaximizeEnabled(bool enabled);
    void CloseGuide();

    void HandleTalkToResident(Resident& resident);
    void HandleClickResident(Resident& resident);
    void HandleMaximizeRequest(BaseRequestView& view);
    void HandleCrisisMaximized();
    void HandleEnterBuilding(ServiceType service);
    void HandleClickStructure(Structure& structure);
    void HandleHelpShow();
    void HandleHelpHidden();
    void HandleTaxesOpened();
    void HandleTaxesClosed();

    void HandleTimerUpdate();
    void HandleTimerComplete();
    void PayMonthlyIncome();
    void ReleaseDueResidents();
    void SpawnWithRequest();
    void HandleResidentIgnored(Resident& resident);
    void HandleResidentRecycled(Resident& resident);
    void LetGo(const Resident& resident);
    void StartOrEndCrisisIfDue();
    void HandleCrisisChanged(std::optional<CrisisType> crisis);
    void StartCrisis(CrisisType crisis);
    void StartCrisisEffects(const CrisisSettings& effects);
    void EndCrisis();
    void HandleZombieVanished(Actor& actor);

    /// Marks the tutorial completed, and says whether it was still to be shown.
    bool TakeTutorial(TutorialType type);
    void CheckTutorials();
    void ShowTutorial(const Tutorial& tutorial);
    void ShowTutorialSoon(void (StateMap::*show)());
    void ShowDepartmentTutorial();
    void ShowCrisisTutorial();
    void ShowConstructionTutorial();

    Handle<Resident> _resident;  // The follower.
    Utils::Timer _timer;         // One run is one month.
    int _crisisStartMonth = -1;  // The month it is due, and then the month it began; -1 for none this year.
    int _crisisEndMonth = 0;
    bool _canSpawnCrisis = false;
    size_t _spawnIndex = 1;
    int _residentCount = 0;  // Those with requests.
    bool _hasPaidMonthlyIncome = false;
    // Kept for the rest of the run: a later game may give the approval lesson before any of its own is fulfilled.
    bool _fulfilledRequest = false;
    bool _inspectMapMode = false;
    std::vector<Handle<Resident>> _zombieResidents;
    SoundInterface _crisisLoopSfx;
    RoutineHandle _tutorialWait;
};

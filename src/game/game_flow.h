#pragma once

// What the model, the map and the views may ask of the game's states, which lie in a layer above them.

class Resident;
namespace Utils {
class Timer;
}

/// The state in which the map is live and the month clock runs.
class IStateMap {
public:
    /// The resident who trails the player with an accepted request, if any.
    virtual Resident* GetResident() const = 0;
    /// The month clock.
    virtual Utils::Timer& timer() = 0;
    virtual void HandleDecisionSupportOpen() = 0;
    virtual void HandleDecisionSupportClose() = 0;

protected:
    ~IStateMap() = default;
};

/// Implemented by the component beside Game that runs the state machine.
class IGameFlow {
public:
    virtual IStateMap& stateMap() = 0;
    virtual void ExitToTitle() = 0;
    /// Shows the saving indicator and hands the session to the save manager.
    virtual void StoreSession() = 0;
    virtual void EndYear() = 0;
    virtual void EndGame() = 0;

protected:
    ~IGameFlow() = default;
};

/// A finite-state machine. It borrows its states, and its owner steps it once a frame.
#pragma once

#include "engine/util/event.h"

namespace Utils {

class FSM {
public:
    /// A state keeps its fields between visits.
    class State : public Object {
    public:
        virtual void Enter() {}
        /// Returns the state to switch to, or null to stay.
        virtual State* Update() { return nullptr; }
        virtual void Exit() {}
    };

    explicit FSM(State* startState = nullptr) { SetState(startState); }

    State* state() const { return _state; }
    /// Switches at once. The current state is left and entered again; null leaves the machine idle.
    void SetState(State* state);

    /// Steps the current state and makes the switch it asks for, so a new state's first step is the next one.
    void Update();

    Event<State&> onStateEnter;
    Event<State&> onStateExit;

private:
    State* _state = nullptr;
};

}  // namespace Utils

/*
 * The old state exits, and its listeners hear of it, while it is still current; the new one is
 * stored before it enters.
 */
#include "framework/toolkit/fsm.h"

namespace Utils {

void FSM::SetState(State* state) {
    if (State* previous = _state) {
        previous->Exit();
        onStateExit.Raise(*previous);
    }
    _state = state;
    if (state) {
        state->Enter();
        onStateEnter.Raise(*state);
    }
}

void FSM::Update() {
    if (State* next = _state ? _state->Update() : nullptr) SetState(next);
}

}  // namespace Utils

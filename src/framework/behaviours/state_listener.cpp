/*
 * Passes an animator state's enter, update and exit on as events, and works out from the progress
 * when the state has ended. `_finished` links the callbacks: entry clears it and the first
 * reported end sets it.
 */
#include "framework/behaviours/state_listener.h"

namespace Ostrand::Util {

StateListener* StateListener::Find(Animator& animator, std::string_view name) {
    return animator.HasListener(name) ? &Require(animator, name) : nullptr;
}

StateListener& StateListener::Require(Animator& animator, std::string_view name) {
    // The first request for a name creates its listener; later requests get the same object.
    if (!animator.FindBehaviour(name)) animator.SetBehaviour(name, std::make_unique<StateListener>(name));
    return dynamic_cast<StateListener&>(*animator.FindBehaviour(name));
}

void StateListener::OnStateEnter() {
    _finished = false;
    onStateEnter.Raise(*this);
}

void StateListener::OnStateUpdate(float progress) {
    onStateUpdate.Raise(*this);
    RaiseEndIfDue(progress);
}

void StateListener::OnStateExit(float progress) {
    // Comes before the exit event, so a state that reaches 1 only as it is left still reports its
    // end first.
    RaiseEndIfDue(progress);
    onStateExit.Raise(*this);
}

void StateListener::RaiseEndIfDue(float progress) {
    // Without handlers `_finished` stays false, so somebody who subscribes after progress has
    // passed 1 is still told at the next update or exit.
    if (_finished || progress < 1 || !onStateEnd.hasHandlers()) return;
    _finished = true;
    onStateEnd.Raise(*this);
}

}  // namespace Ostrand::Util

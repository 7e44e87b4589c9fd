/*
 * Flags and time change before the matching event is raised, so handlers see the new state.
 */
#include "framework/toolkit/timer.h"

#include <algorithm>

namespace Utils {

// Past the end this stores `duration` itself, which lets Update() test for the end by equality.
void Timer::SetTime(float time) { _time = time > duration ? duration : std::max(time, 0.0f); }

void Timer::Update(float deltaTime) {
    if (!active || complete) return;
    SetTime(_time + deltaTime);
    onUpdate.Raise(*this);
    if (_time != duration) return;  // Tested only now, since a handler may have moved either.

    if (loop) {
        SetTime(0);
    } else {
        complete = true;
        active = false;
    }
    // Comes after the flags are set, so a handler can Reset() and Start() the timer again.
    onComplete.Raise(*this);
}

void Timer::Start() {
    if (active) return;
    active = true;
    onStart.Raise(*this);
}

void Timer::Stop() {
    if (!active) return;
    active = false;
    onStop.Raise(*this);
}

void Timer::Reset() {
    complete = false;
    SetTime(0);
    onReset.Raise(*this);
}

void Timer::Reset(float newDuration, bool newLoop) {
    duration = newDuration;
    loop = newLoop;
    Reset();
}

}  // namespace Utils

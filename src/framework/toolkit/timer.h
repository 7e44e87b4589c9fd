/// A timer that counts from 0 up to its duration as its owner steps it.
#pragma once

#include "engine/util/event.h"

namespace Utils {

class Timer {
public:
    explicit Timer(float duration = 0, bool autoStart = false, bool loop = false)
        : active(autoStart), loop(loop), duration(duration) {}

    float time() const { return _time; }
    /// Clamps to [0, duration].
    void SetTime(float time);
    /// Progress from 0 to 1; 0 for a timer with no duration.
    float percent() const { return duration == 0 ? 0 : _time / duration; }

    /// A looping timer drops the part of a step that goes past its duration.
    void Update(float deltaTime);

    /// Resumes from the current time. A completed timer also needs a Reset().
    void Start();
    void Stop();
    /// Rewinds, without starting or stopping.
    void Reset();
    void Reset(float newDuration, bool newLoop);

    Event<Timer&> onComplete;
    Event<Timer&> onUpdate;
    Event<Timer&> onStop;
    Event<Timer&> onStart;
    Event<Timer&> onReset;

    bool complete = false;
    bool active;
    bool loop;
    float duration;

private:
    float _time = 0;
};

}  // namespace Utils

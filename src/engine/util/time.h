#pragma once

#include <cstdint>

#include "engine/util/service.h"

/// The game clock, which moves once a frame. Times are in seconds.
class Time : public Service<Time> {
public:
    /// A longer frame counts as this long, so that a stall never makes the game jump.
    static constexpr float MAX_FRAME = 0.25f;

    static float deltaTime() { return Get()._deltaTime; }
    static float unscaledDeltaTime() { return Get()._unscaledDeltaTime; }
    static double time() { return Get()._time; }
    static double unscaledTime() { return Get()._unscaledTime; }
    static int64_t frameCount() { return Get()._frameCount; }

    static float timeScale() { return Get()._timeScale; }
    static void SetTimeScale(float scale) { Get()._timeScale = scale; }

    /// Frames a second that the platform paces the game to; 0 leaves it to the display.
    static int targetFrameRate() { return Get()._targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Get()._targetFrameRate = rate; }

    void BeginFrame(float elapsed) {
        _unscaledDeltaTime = elapsed < MAX_FRAME ? elapsed : MAX_FRAME;
        _deltaTime = _unscaledDeltaTime * _timeScale;
        _time += _deltaTime;
        _unscaledTime += _unscaledDeltaTime;
        ++_frameCount;
    }

private:
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    double _time = 0;
    double _unscaledTime = 0;
    int64_t _frameCount = 0;
    float _timeScale = 1;
    int _targetFrameRate = 0;
};

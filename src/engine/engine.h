#pragma once

#include <memory>

class Platform;

/// Owns the engine's services and runs the frame. One exists at a time.
class Engine {
public:
    explicit Engine(Platform& platform);
    ~Engine();

    /// Runs one frame, `elapsed` seconds after the last.
    void Frame(float elapsed);

private:
    struct Services;

    void FollowDisplay();

    Platform& _platform;
    std::unique_ptr<Services> _services;
};

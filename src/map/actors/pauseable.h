#pragma once

/// A component under the map that stands still while a pop-up holds the game.
class IPauseable {
public:
    virtual void Pause() = 0;
    virtual void Resume() = 0;

protected:
    ~IPauseable() = default;
};

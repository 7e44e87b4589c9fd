#pragma once

#include <optional>
#include <string>

#include "app/screen_report.h"
#include "engine/platform/input.h"
#include "engine/util/object.h"

/// Plays the running game as a player does: by looking, tapping and typing. Positions are in pixels from the top
/// left. Whatever cannot be done throws, saying why.
class Pilot : public Object {
public:
    void Frames(int count = 1);
    /// At least one frame.
    void Step(float seconds);
    /// Steps until the condition holds. False if it still does not after that long.
    bool StepUntil(const std::function<bool()>& condition, float limitSeconds = 30);

    // Each of these lets the frames pass that the game needs to notice it.
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to);
    void Type(const std::string& text);
    void Press(Key key);

    ScreenReport Look() const { return ScreenReport::Take(); }
    /// The topmost visible widget whose text is this, or whose path is this or ends in "/" and this.
    /// One that can be tapped comes before one that cannot.
    std::optional<ScreenReport::Widget> FindWidget(std::string_view pathOrText) const;
    /// Waits until that widget is there, enabled and at rest, and taps it.
    void TapWidget(const std::string& pathOrText);

private:
    /// Runs one frame of a thirtieth of a second.
    virtual void Frame() = 0;
};

/// What a component implements to hear the mouse or a finger. An event goes to the widget under the pointer or, if
/// nothing on that node has the interface, to the nearest ancestor that does; all its enabled components hear it.
#pragma once

#include "engine/util/math.h"

/// Positions are in screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    /// In notches; y is positive away from the player.
    Vec2 wheel{0, 0};
};

class PointerHandler {
public:
    /// Every ancestor of the widget hears these two.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press that began here is over, wherever the pointer now is.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows OnPointerUp when the pointer is still over the widget and dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

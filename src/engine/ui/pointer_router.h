/// Turns what the mouse or a finger does into the events of pointer_events.h.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/pointer_events.h"

class PointerRouter {
public:
    /// `hit` is the widget under the pointer, if any; `dragThreshold` is in pixels.
    void Update(Node* hit, float dragThreshold);

private:
    void Hover(Node* hit, const PointerEvent& event);
    void Press(Node* hit, const PointerEvent& event);
    void Drag(const PointerEvent& event, float threshold);
    void Release(Node* hit, const PointerEvent& event);

    /// The nodes that have heard the pointer enter, innermost first.
    std::vector<Handle<Node>> _hovered;
    Handle<Node> _pressed;
    Handle<Node> _dragged;
    Vec2 _pressPosition;
    Vec2 _lastDragPosition;
    bool _dragging = false;
};

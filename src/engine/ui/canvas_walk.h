/// Flattens a canvas into a list, back to front, which drawing, hit testing and inspection all work from.
#pragma once

#include <vector>

#include "engine/ui/canvas_element.h"

class Drawable;

/// An element, or else a sprite, line or particle system that stands among the widgets.
struct CanvasItem {
    CanvasElement* element;
    Drawable* drawable;
    CanvasState state;
    Placement placement;
};

/// The outermost node with a canvas, from this one up; null if there is none.
Node* CanvasRootOf(Node& node);
/// What the node inherits from its canvas and its ancestors on it.
CanvasState CanvasStateAbove(Node& node, CanvasPass pass);
/// Everything in sight from `top` down, except for canvases inside it, which have their own turn.
std::vector<CanvasItem> CollectCanvasItems(Node& top, const CanvasState& state, CanvasPass pass);

void DrawCanvasItems(Batch& batch, const std::vector<CanvasItem>& items);
/// The node of the frontmost item that catches the pointer there.
Node* HitCanvasItems(const std::vector<CanvasItem>& items, Vec2 pixel);

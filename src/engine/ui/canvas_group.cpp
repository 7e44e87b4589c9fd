/*
 * Narrows the state that passes down the tree: alphas multiply, input once blocked stays blocked
 * for everything below, and clips shrink to their overlap.
 */
#include "engine/ui/canvas_group.h"

#include "engine/data/fields.h"

void CanvasGroup::Affect(CanvasState& state, const Placement&, CanvasPass) {
    state.tint.a *= Clamp01(_alpha);
    state.takesInput &= _blocksRaycasts;
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha);
    fields("interactable", _interactable);
    fields("blocksRaycasts", _blocksRaycasts);
}

void ClipRect::Affect(CanvasState& state, const Placement& placement, CanvasPass) {
    // A turned widget clips to the upright box around it, in pixels.
    const Rect bounds = placement.toPixels.Bounds(placement.rect);
    state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
}

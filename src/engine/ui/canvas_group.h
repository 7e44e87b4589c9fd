/// Elements that fade, lock or clip everything below them.
#pragma once

#include "engine/ui/canvas_element.h"

/// A group that has faded out altogether takes no input. It may also sit on a plain node.
class CanvasGroup : public CanvasElement {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// When false the controls below are disabled, and look it.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When false the pointer passes through to whatever is behind.
    bool blocksRaycasts() const { return _blocksRaycasts; }

    void Affect(CanvasState& state, const Placement& placement, CanvasPass pass) override;
    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override {}

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

/// Nothing shows or takes input outside this widget's upright rectangle.
class ClipRect : public CanvasElement {
public:
    void Affect(CanvasState& state, const Placement& placement, CanvasPass pass) override;
};

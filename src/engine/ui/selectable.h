/// What buttons, toggles, sliders and fields share: being usable or not, and showing hover, press and disabled.
/// The looks are applied while drawing, so they never disturb the nodes that an animator drives.
#pragma once

#include "engine/ui/canvas_element.h"
#include "engine/ui/pointer_events.h"

class Selectable : public CanvasElement, public PointerHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Interactable itself, and in no CanvasGroup that is not.
    bool IsInteractable() const;

    bool isHovered() const { return _hovered; }
    /// Whether it changes its look under a pointer that is not pressed.
    void SetShowsHover(bool shows) { _showsHover = shows; }

    void Affect(CanvasState& state, const Placement& placement, CanvasPass pass) override;
    bool Catches(Vec2 point, const Rect& rect) override;
    void Describe(Fields& fields) override;

    void OnPointerEnter(const PointerEvent&) override { _hovered = true; }
    void OnPointerExit(const PointerEvent&) override { _hovered = false; }
    void OnPointerDown(const PointerEvent&) override { _pressed = true; }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }

protected:
    void OnDisable() override;

private:
    struct Look {
        /// How far the longer sides move outwards.
        float growth = 0;
        float brightness = 1;
        float disabled = 0;
    };

    Look WantedLook() const;

    bool _interactable = true;
    bool _showsHover = true;
    float _growth = 3;
    float _disabledAlpha = 0.75f;
    float _reach = 0;

    bool _hovered = false;
    bool _pressed = false;
    Look _look;
    std::optional<double> _lastDrawn;
};

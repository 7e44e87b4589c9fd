/// A widget that can be tapped, anywhere in its rectangle or on what its children draw.
#pragma once

#include "engine/ui/selectable.h"

class Button : public Selectable {
public:
    Event<> onClick;
    /// A tap while the button is not interactable.
    Event<> onDisabledClick;

    void OnPointerClick(const PointerEvent&) override { (IsInteractable() ? onClick : onDisabledClick).Raise(); }
};

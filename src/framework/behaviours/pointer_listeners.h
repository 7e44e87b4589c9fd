/// Passes on the pointer events of its node, for code that is not itself a component there.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "framework/names.h"

namespace Utils {

class PointerListeners : public Component, public PointerHandler {
public:
    Event<> onDown;
    Event<> onUp;
    Event<> onEnter;
    Event<> onExit;

    void OnPointerDown(const PointerEvent&) override { onDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Raise(); }
    void OnPointerEnter(const PointerEvent&) override { onEnter.Raise(); }
    void OnPointerExit(const PointerEvent&) override { onExit.Raise(); }
};

}  // namespace Utils

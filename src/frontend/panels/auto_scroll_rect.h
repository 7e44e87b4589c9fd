/// Keeps a scroll view moving by itself, round from the bottom to the top, except while the player holds it.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

class ScrollView;

namespace Tobrin {

class AutoScrollRect : public Component, public PointerHandler, public DragHandler {
public:
    void Pause() { m_Paused = true; }
    void Resume() { m_Paused = false; }

    void OnPointerDown(const PointerEvent&) override { m_MouseControlling = true; }
    void OnPointerUp(const PointerEvent&) override { m_MouseControlling = false; }
    void OnBeginDrag(const PointerEvent&) override { m_MouseControlling = true; }
    void OnEndDrag(const PointerEvent&) override { m_MouseControlling = false; }

    void Describe(Fields& fields) override;

private:
    static constexpr float START_POSITION = 0.98f;

    void OnEnable() override;
    void OnDisable() override;
    Routine Scroll();

    Handle<ScrollView> m_ScrollRect;
    Handle<Node> m_Content;
    /// In the content's units a second.
    float m_ScrollSpeed = 1;
    RoutineHandle m_ScrollAnim;
    bool m_MouseControlling = false;
    bool m_Paused = false;
};

}  // namespace Tobrin

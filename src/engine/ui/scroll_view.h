/// A window on content taller than itself, moved by dragging, by the wheel or by a scrollbar.
#pragma once

#include "engine/ui/canvas_element.h"
#include "engine/ui/pointer_events.h"

/// The content hangs from the top of its parent, the viewport; its local y is how far it has been scrolled.
class ScrollView : public CanvasElement, public DragHandler, public WheelHandler {
public:
    RectTransform& content() const { return *_content; }
    RectTransform& viewport() const;
    /// How much of the content is out of sight; zero when it all fits.
    float range() const;

    /// 1 at the top and 0 at the bottom; beyond those while the content is pulled past an end.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    bool Catches(Vec2 point, const Rect& rect) override { return rect.Contains(point); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    float offset() const;
    void SetOffset(float offset);
    float Bounded(float offset) const;
    void Coast(float seconds);

    Handle<RectTransform> _content;
    float _wheelStep = 60;
    /// When false the content may rest past either end, and whoever moves it sets the limits.
    bool _bounded = true;

    /// The content's offset minus the pointer's height, while it is being dragged.
    std::optional<float> _grip;
    float _lastOffset = 0;
    float _velocity = 0;
    bool _springingBack = false;
};

/// Shows where a scroll view is, and moves it. It is out of sight while all of the content fits.
class Scrollbar : public CanvasElement, public PointerHandler, public DragHandler {
public:
    void Affect(CanvasState& state, const Placement& placement, CanvasPass pass) override;
    bool Catches(Vec2 point, const Rect& rect) override { return rect.Contains(point); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnLateUpdate() override;

private:
    /// The thumb's share of the bar.
    float ThumbLength() const;
    float HeightOf(const PointerEvent& event) const;

    Handle<ScrollView> _view;
    Handle<RectTransform> _thumb;
    /// From the bottom of the thumb to where it is held, as a share of the bar.
    float _grip = 0;
};

/// The rectangle of a widget: `<Widget>` in data. Anchors, or the row or column that it is in, decide where it rests;
/// the node's local position is an offset from there, free for code and animators to move.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/anchors.h"

/// A component from which a widget without a size of its own takes one.
class LayoutContent {
public:
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;
    /// Whether it can make do with less, as text can.
    virtual bool CanShrink(Axis) { return false; }

protected:
    ~LayoutContent() = default;
};

class RectTransform : public Component {
public:
    /// A size left to the anchors, the parent's layout or the content.
    static constexpr float AUTO = -1;

    /// In the node's own space, whose origin is the pivot. Always up to date.
    Rect rect();
    Vec2 size() { return rect().size(); }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, _size.y}); }
    void SetHeight(float height) { SetSize({_size.x, height}); }

    const Anchors& anchors() const { return _anchors; }
    void SetAnchors(const Anchors& anchors);
    /// Unless one is set, the middle of the anchors.
    Vec2 pivot() const { return _pivot ? _pivot->point : (_anchors.min + _anchors.max) / 2; }

    /// From the node's space to screen pixels, through the canvas that it is on.
    Transform ToPixels();
    Rect PixelRect() { return ToPixels().Bounds(rect()); }
    Vec2 PixelToLocal(Vec2 pixel) { return ToPixels().Inverse().Apply(pixel); }

    /// Says that something that bears on sizes has changed.
    void Invalidate();
    /// The same for a component's widget, if it is on one.
    static void Invalidate(const Component& component);
    /// Lays out whatever has changed in this widget's tree.
    void UpdateLayout();

    void Describe(Fields& fields) override;
    void OnFieldAnimated() override { Invalidate(); }

protected:
    void OnLoaded() override { Invalidate(); }
    void OnCreate() override { Invalidate(); }
    void OnParentChanged() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }

private:
    friend class LayoutGroup;

    RectTransform* parentWidget() const;
    bool HasOwnSize(Axis axis) const { return Along(_size, axis) >= 0; }
    float Limit(Axis axis, float length) const;
    /// What it asks for, margins apart. `width` matters only for the height.
    float Preferred(Axis axis, float width);
    float MeasureContent(Axis axis, float width);
    bool CanShrink(Axis axis) const;
    void PlaceByAnchors(const Rect& parent);
    /// Takes this rectangle of the parent's space, and lays out the children if need be.
    void Place(const Rect& area);

    Anchors _anchors;
    std::optional<Alignment> _pivot;
    Vec2 _size{AUTO, AUTO};
    Vec2 _minSize;
    Vec2 _maxSize{AUTO, AUTO};
    Insets _margin;
    float _flex = 0;
    bool _ignoreLayout = false;

    Rect _rect;
    /// When set, so is every ancestor's.
    bool _dirty = true;
    std::optional<float> _contentWidth;
    /// The width that was asked about, and the height for it.
    std::optional<Vec2> _contentHeight;
};

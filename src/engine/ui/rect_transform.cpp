#include "engine/ui/rect_transform.h"

#include "engine/data/fields.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/layout_group.h"

Rect RectTransform::rect() {
    UpdateLayout();
    return _rect;
}

void RectTransform::SetSize(Vec2 size) {
    if (std::exchange(_size, size) != size) Invalidate();
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    if (std::exchange(_anchors, anchors) != anchors) Invalidate();
}

Transform RectTransform::ToPixels() {
    const Transform worldToPixels = CanvasStateAbove(node(), CanvasPass::Input).worldToPixels;
    UpdateLayout();
    return worldToPixels * node().localToWorld();
}

void RectTransform::Invalidate() {
    for (RectTransform* widget = this; widget; widget = widget->parentWidget()) {
        widget->_dirty = true;
        widget->_contentWidth.reset();
        widget->_contentHeight.reset();
    }
}

void RectTransform::Invalidate(const Component& component) {
    if (auto* widget = component.GetComponent<RectTransform>()) widget->Invalidate();
}

void RectTransform::UpdateLayout() {
    if (RectTransform* parent = parentWidget()) {
        parent->UpdateLayout();
    } else if (_dirty) {
        PlaceByAnchors({});
    }
}

void RectTransform::Describe(Fields& fields) {
    fields("anchor", _anchors);
    fields("pivot", _pivot);
    fields("size", _size);
    fields("width", _size.x);
    fields("height", _size.y);
    fields("minWidth", _minSize.x);
    fields("minHeight", _minSize.y);
    fields("maxWidth", _maxSize.x);
    fields("maxHeight", _maxSize.y);
    fields("margin", _margin);
    fields("flex", _flex);
    fields("ignoreLayout", _ignoreLayout);
    fields("anchorMin", _anchors.min);
    fields("anchorMax", _anchors.max);
}

RectTransform* RectTransform::parentWidget() const {
    const Node* parent = node().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

float RectTransform::Limit(Axis axis, float length) const {
    if (Along(_maxSize, axis) >= 0) length = std::min(length, Along(_maxSize, axis));
    return std::max(length, Along(_minSize, axis));
}

float RectTransform::Preferred(Axis axis, float width) {
    if (HasOwnSize(axis)) return Limit(axis, Along(_size, axis));
    if (axis == Axis::X) {
        if (!_contentWidth) _contentWidth = MeasureContent(axis, width);
        return Limit(axis, *_contentWidth);
    }
    if (!_contentHeight || _contentHeight->x != width) _contentHeight = Vec2{width, MeasureContent(axis, width)};
    return Limit(axis, _contentHeight->y);
}

float RectTransform::MeasureContent(Axis axis, float width) {
    float length = 0;
    for (const auto& component : node().components()) {
        auto* content = component->enabled() ? component->As<LayoutContent>() : nullptr;
        if (content)
            length = std::max(length, axis == Axis::X ? content->PreferredWidth() : content->PreferredHeight(width));
    }
    return length;
}

bool RectTransform::CanShrink(Axis axis) const {
    if (HasOwnSize(axis)) return false;
    return std::any_of(node().components().begin(), node().components().end(), [axis](const auto& component) {
        auto* content = component->template As<LayoutContent>();
        return content && content->CanShrink(axis);
    });
}

void RectTransform::PlaceByAnchors(const Rect& parent) {
    const Rect room = _margin.Inside(
        Rect::Between(parent.min() + parent.size() * _anchors.min, parent.min() + parent.size() * _anchors.max));
    Vec2 corner, size;
    for (Axis axis : {Axis::X, Axis::Y}) {
        const float start = Along(room.min(), axis), space = Along(room.size(), axis);
        const bool stretches = _anchors.Stretches(axis);
        const float length = stretches && !HasOwnSize(axis) ? Limit(axis, space) : Preferred(axis, size.x);
        // At a point anchor the room is inside out, and the margin pushes the widget away from its edge.
        const float hold = stretches ? Along(pivot(), axis) : Along(_anchors.min, axis);
        Along(size, axis) = length;
        Along(corner, axis) = start + space * hold - length * Along(pivot(), axis);
    }
    Place({corner.x, corner.y, size.x, size.y});
}

void RectTransform::Place(const Rect& area) {
    const Vec2 toPivot = area.size() * pivot();
    node().SetOrigin(area.min() + toPivot);
    const Rect rect{-toPivot.x, -toPivot.y, area.width, area.height};
    if (!_dirty && rect == _rect) return;
    _dirty = false;
    _rect = rect;

    auto* group = GetComponent<LayoutGroup>();
    if (group && !group->enabled()) group = nullptr;
    if (group) group->Arrange(rect);
    for (int i = 0; i < node().childCount(); ++i) {
        auto* child = node().child(i).GetComponent<RectTransform>();
        if (child && !(group && LayoutGroup::Arranges(*child))) child->PlaceByAnchors(rect);
    }
}

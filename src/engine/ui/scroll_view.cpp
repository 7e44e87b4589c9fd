#include "engine/ui/scroll_view.h"

#include "engine/data/fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/time.h"

namespace {

/// Past an end the content follows the pointer by this share.
constexpr float OVERPULL = 0.3f;
/// Rates of decay, per second.
constexpr float FRICTION = 4;
constexpr float SPRING = 16;
constexpr float SLOWEST_COAST = 10;
constexpr float SHORTEST_THUMB = 0.15f;

}  // namespace

RectTransform& ScrollView::viewport() const {
    return *_content->node().parent()->GetComponentInParent<RectTransform>();
}

float ScrollView::range() const { return std::max(0.f, _content->size().y - viewport().size().y); }

float ScrollView::verticalNormalizedPosition() const {
    const float hidden = range();
    return hidden > 0 ? 1 - offset() / hidden : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    const float target = (1 - position) * range();
    if (_grip) *_grip += target - offset();
    _velocity = 0;
    _lastOffset = target;
    SetOffset(target);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _grip = offset() - viewport().PixelToLocal(event.pressPosition).y;
    _lastOffset = offset();
    _velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_grip || range() == 0) return;
    const float pulled = *_grip + viewport().PixelToLocal(event.position).y;
    SetOffset(Lerp(Bounded(pulled), pulled, OVERPULL));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _grip.reset();
    _springingBack = true;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    _velocity = 0;
    SetOffset(Bounded(offset() - event.wheel.y * _wheelStep));
}

void ScrollView::Describe(Fields& fields) {
    fields.Require("content", _content);
    fields("wheelStep", _wheelStep);
    fields("bounded", _bounded);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::unscaledDeltaTime();
    if (!_grip) {
        Coast(seconds);
    } else if (seconds > 0) {
        _velocity = Lerp(_velocity, (offset() - _lastOffset) / seconds, 0.5f);
        _lastOffset = offset();
    }
}

void ScrollView::OnDisable() {
    _grip.reset();
    _velocity = 0;
    _springingBack = false;
}

float ScrollView::offset() const { return _content->node().localPosition().y; }

void ScrollView::SetOffset(float offset) {
    const Vec3 position = _content->node().localPosition();
    _content->node().SetLocalPosition({position.x, offset, position.z});
}

float ScrollView::Bounded(float offset) const { return _bounded ? std::clamp(offset, 0.f, range()) : offset; }

void ScrollView::Coast(float seconds) {
    if (std::abs(_velocity) < SLOWEST_COAST) _velocity = 0;
    if (_velocity == 0 && offset() == 0) return;

    const float excess = offset() - Bounded(offset());
    _springingBack &= std::abs(excess) > 0.5f;
    if (_springingBack) {
        _velocity = 0;
        SetOffset(offset() - excess * (1 - std::exp(-SPRING * seconds)));
    } else {
        SetOffset(Bounded(offset() + _velocity * seconds));
        _velocity *= std::exp(-FRICTION * seconds);
    }
}

void Scrollbar::Affect(CanvasState& state, const Placement&, CanvasPass) {
    if (_view->range() == 0) state.tint.a = 0;
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    const float length = ThumbLength();
    _grip = HeightOf(event) - Clamp01(_view->verticalNormalizedPosition()) * (1 - length);
    if (_grip < 0 || _grip > length) _grip = length / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    _view->SetVerticalNormalizedPosition(InverseLerp(0, 1 - ThumbLength(), HeightOf(event) - _grip));
}

void Scrollbar::Describe(Fields& fields) {
    fields.Require("view", _view);
    fields.Require("thumb", _thumb);
}

void Scrollbar::OnLateUpdate() {
    const float length = ThumbLength();
    const float bottom = Clamp01(_view->verticalNormalizedPosition()) * (1 - length);
    _thumb->SetAnchors({{0, bottom}, {1, bottom + length}});
}

float Scrollbar::ThumbLength() const {
    const float hidden = _view->range();
    return hidden > 0 ? std::max(SHORTEST_THUMB, 1 - hidden / _view->content().size().y) : 1;
}

float Scrollbar::HeightOf(const PointerEvent& event) const {
    const Rect rect = widget().rect();
    return rect.empty() ? 0 : (widget().PixelToLocal(event.position).y - rect.y) / rect.height;
}

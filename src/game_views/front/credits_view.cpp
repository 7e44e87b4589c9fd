/*
 * Closes the credits on the back button and moves their list upwards, starting over once it has
 * run past its end. The pointer handlers only switch _crawling; OnUpdate reads it both to move the
 * content and to decide what happens at the lower limit.
 */
#include "game_views/front/credits_view.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/util/time.h"

namespace {

/// A held list stops this far short of its end, so that it does not start over the moment it is let go.
constexpr float HELD_MARGIN = 0.02f;

}  // namespace

void CreditsView::Describe(Fields& fields) { fields.Require("buttonBack", _buttonBack); }

void CreditsView::OnCreate() {
    _buttonBack->onClick.Add(this, [this] { Hide(); });
}

void CreditScrollerControl::Describe(Fields& fields) {
    fields.Require("content", _content);
    fields.Require("scrollRect", _scrollRect);
    fields("speed", _speed);
    fields("startVerticalNormPosition", _startVerticalNormPosition);
    fields("minVerticalNormPosition", _minVerticalNormPosition);
    fields("maxVerticalNormPosition", _maxVerticalNormPosition);
}

// Starts over whenever it is enabled, and crawls even if the list was being held before.
void CreditScrollerControl::OnEnable() {
    _crawling = true;
    _scrollRect->SetVerticalNormalizedPosition(_startVerticalNormPosition);
}

void CreditScrollerControl::OnUpdate() {
    if (_crawling) _content->SetLocalPosition(_content->localPosition() + Vec3(0, _speed * Time::deltaTime(), 0));

    const float position = _scrollRect->verticalNormalizedPosition();
    // With the default limits, a crawling list that falls below -0.12 jumps to 1.13, while a held
    // one is stopped at -0.10 and crawls on from there when released.
    const float lowest = _minVerticalNormPosition + (_crawling ? 0 : HELD_MARGIN);
    if (position < lowest) {
        _scrollRect->SetVerticalNormalizedPosition(_crawling ? _maxVerticalNormPosition : lowest);
    } else if (position > _maxVerticalNormPosition) {
        _scrollRect->SetVerticalNormalizedPosition(_maxVerticalNormPosition);
    }
}

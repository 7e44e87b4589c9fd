/*
 * Runs one flag's text, animation and glide between mounts. SetContent must come before Show,
 * because Show passes the stored type to the animator. Hide sends 0 instead, and when the animator
 * enters Off the node is switched off and the caller's callback runs.
 */
#include "game_views/hud/hud_flag.h"

#include "engine/data/fields.h"
#include "engine/routines/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/behaviours/state_listener.h"
#include "framework/localization/language_manager.h"

void HudFlag::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("textPositive", _textPositive);
    fields.Require("textNegative", _textNegative);
    fields.Require("containerPositive", _containerPositive);
    fields.Require("containerNegative", _containerNegative);
}

void HudFlag::OnCreate() {
    StateListener::Require(*_animator, "Off").onStateEnter.Add(this, &HudFlag::HandleOff);
    LanguageManager::Instance->OnLanguageChanged.Add(this, &HudFlag::Refresh);
}

void HudFlag::SetContent(Content content, Type type) {
    _currentContentFunc = std::move(content);
    _type = type;
    Refresh();
}

void HudFlag::SetPositiveColor(Color color) { _containerPositive->SetColor(color); }

void HudFlag::Refresh() {
    // The function is kept and not its result, so the text can be built anew in another language;
    // before the first SetContent there is nothing to write.
    if (_currentContentFunc) (_type == Type::Positive ? _textPositive : _textNegative)->SetText(_currentContentFunc());
}

void HudFlag::Show() {
    _isRecycled = false;
    // Drops the callback of a removal that never reached Off, so it cannot fire during this use.
    _hideComplete = {};
    _containerPositive->node().SetActive(false);
    _containerNegative->node().SetActive(false);
    node().SetActive(true);
    // Sends 1 or 2; 0 is what Hide sends, so no type may have that value.
    _animator->SetInteger("Flag", static_cast<int>(_type));
}

void HudFlag::Hide(std::function<void(HudFlag&)> onComplete) {
    _isRecycled = true;
    _hideComplete = std::move(onComplete);
    _animator->SetInteger("Flag", 0);
}

void HudFlag::HandleOff() {
    node().SetActive(false);
    // Emptied before the call, so the callback runs at most once for each Hide.
    if (const auto onComplete = std::exchange(_hideComplete, {})) onComplete(*this);
}

void HudFlag::MoveTo(Node& mount, const Curve& curve, Action onArrival) {
    // Read before the parent changes. A flag at y 0 under a mount at y 40, moving to one at y 10,
    // starts at 30 and glides to 0. The sum is right only for mounts that share an unrotated,
    // unscaled parent.
    const Vec3 start = node().localPosition() + node().parent()->localPosition() - mount.localPosition();
    node().SetParent(&mount);
    _move.Replace(this, Routine::From([this, start, curve, onArrival]() -> Routine {
                      co_await Tween(0, curve.duration(), curve.duration(), [&](float time) {
                          node().SetLocalPosition(Lerp(start, Vec3(), curve.Evaluate(time)));
                      });
                      if (onArrival) onArrival();
                  }));
}

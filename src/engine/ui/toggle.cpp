/*
 * Switches between two sets of nodes, slides a knob, and keeps at most one toggle of a group on
 * when changes go through Set. Clicks and code both end in Set, which changes the state at once;
 * the knob catches up in OnUpdate.
 */
#include "engine/ui/toggle.h"

#include "engine/data/fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/time.h"

namespace {

constexpr float SLIDE_SECONDS = 0.1f;

}  // namespace

Toggle* ToggleGroup::activeToggle() const {
    for (Toggle* toggle : _toggles) {
        if (toggle && toggle->isOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::Describe(Fields& fields) { fields("allowSwitchOff", _allowSwitchOff); }

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaves the old group before the check below, so that rejoining the same group, as OnLoaded
    // does, never finds this toggle itself. Members that no longer exist are dropped as well.
    if (_group) std::erase_if(_group->_toggles, [this](Toggle* member) { return !member || member == this; });
    _group = group;
    if (!group) return;
    // The toggle that was on before keeps its place; the newcomer goes off.
    if (group->AnyTogglesOn()) SetIsOn(false);
    group->_toggles.push_back(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // Binds only clicks: code can still switch the last one off.
    const bool mustStayOn = _isOn && _group && !_group->allowSwitchOff();
    if (IsInteractable() && !mustStayOn) SetIsOn(!_isOn);
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", _isOn);
    fields("group", _group);
    fields("whenOn", _whenOn);
    fields("whenOff", _whenOff);
    fields("knob", _knob);
}

void Toggle::OnLoaded() {
    Selectable::OnLoaded();
    SetGroup(_group);
    ShowState();
}

void Toggle::OnEnable() { PlaceKnob(_isOn ? 1 : 0); }

void Toggle::OnUpdate() {
    const float goal = _isOn ? 1 : 0;
    // Compares positions, so it also follows a state that was written without Set. A full slide at
    // 60 frames a second takes about six steps of 0.17.
    if (_knobPosition != goal) PlaceKnob(MoveTowards(_knobPosition, goal, Time::unscaledDeltaTime() / SLIDE_SECONDS));
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    // Looked up before the state changes, or the group might return this toggle.
    Toggle* previous = on && _group ? _group->activeToggle() : nullptr;
    _isOn = on;
    ShowState();
    // Both states are settled before either event is raised, so a handler of the first already
    // sees the new toggle on.
    if (previous) previous->Set(false, notify);
    if (notify) onValueChanged.Raise(on);
}

void Toggle::ShowState() {
    for (const Handle<Node>& part : _whenOn) part->SetActive(_isOn);
    for (const Handle<Node>& part : _whenOff) part->SetActive(!_isOn);
}

void Toggle::PlaceKnob(float position) {
    _knobPosition = position;
    if (_knob) _knob->SetAnchors(Anchors::At({position, 0.5f}));
}

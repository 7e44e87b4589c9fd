/// A switch, check box or tab, and the group in which one of several is on.
#pragma once

#include "engine/ui/selectable.h"

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return _allowSwitchOff; }
    bool AnyTogglesOn() const { return activeToggle() != nullptr; }
    Toggle* activeToggle() const;

    void Describe(Fields& fields) override;

private:
    friend class Toggle;

    bool _allowSwitchOff = false;
    std::vector<Handle<Toggle>> _toggles;
};

class Toggle : public Selectable {
public:
    /// Raised on any change, by the player or by code. In a group the one going off is heard first.
    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return _group; }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent&) override;
    void Describe(Fields& fields) override;
    void OnFieldAnimated() override { ShowState(); }

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Set(bool on, bool notify);
    void ShowState();
    void PlaceKnob(float position);

    bool _isOn = false;
    Handle<ToggleGroup> _group;
    std::vector<Handle<Node>> _whenOn;
    std::vector<Handle<Node>> _whenOff;
    /// Slides from the left of its parent to the right.
    Handle<RectTransform> _knob;
    float _knobPosition = 0;
};

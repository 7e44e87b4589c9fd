/// The finance report's small parts: a segment that can be tapped, and a bubble that an animation switches.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

class Animator;

class FinanceBar : public Component, public PointerHandler {
public:
    enum class Year { Year1, Year2, Year3, Year4 };
    enum class Type { Property, Sales, Funds, OneTime, Perks };

    Event<Year, Type> onClick;
    Event<Year, Type> onOver;
    Event<Year, Type> onOut;

    void OnPointerClick(const PointerEvent&) override { onClick.Raise(_year, _type); }
    void OnPointerEnter(const PointerEvent&) override { onOver.Raise(_year, _type); }
    void OnPointerExit(const PointerEvent&) override { onOut.Raise(_year, _type); }

    void Describe(Fields& fields) override;

private:
    Year _year = Year::Year1;
    Type _type = Type::Property;
};

/// Hands its `on` field, which another animator drives, to its own animator's "On".
class FinanceBubble : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    Handle<Animator> _animator;
    bool _on = false;
};

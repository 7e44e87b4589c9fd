/// The steppers of the two tax rates, with a preview of what residents would make of them. It edits a copy of the
/// rates, which the finance report reads back.
#pragma once

#include "engine/scene/component.h"
#include "framework/names.h"

class Animator;
class Button;
class Label;

class TaxAdjuster : public Component {
public:
    /// After each step, with the new rate.
    Event<float> onSalesTaxChanged;
    Event<float> onPropertyTaxChanged;

    /// `position` is the year whose rates these are, counted from 1.
    void Show(float salesTax, float propertyTax, bool enablePropertyTax, int position);
    void Hide();

    float salesTax() const { return _sales.rate; }
    float propertyTax() const { return _property.rate; }

    void Describe(Fields& fields) override;

private:
    struct Stepper {
        Handle<Button> increase;
        Handle<Button> decrease;
        Handle<Label> value;
        float rate = 0;
        bool enabled = true;

        void Describe(Fields& fields);
        void Refresh() const;
    };

    void OnCreate() override;
    void Connect(Stepper& stepper, const Event<float>& onChanged);
    void Refresh();

    Handle<Animator> _animator;
    Stepper _sales;
    Stepper _property;
    Handle<LocalizedText> _textApprovalText;
};

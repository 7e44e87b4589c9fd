/// A place in a view where a double of someone on the map stands, in parts borrowed from the actor factory.
#pragma once

#include "engine/data/template.h"

class Actor;
class UIActor;

class FigureMount : public Component {
public:
    UIActor& figure() const { return *_figure; }

    /// Dresses the figure in what the model wears now, and lets it idle. With nothing whole to copy, it stays hidden.
    void DressAs(const Actor& model);
    /// Gives the parts back. Safe to repeat.
    void Undress();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    Routine RestartAnimation();

    TemplatePtr _prefab;
    float _speed = 1;
    Handle<UIActor> _figure;
};

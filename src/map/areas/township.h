#pragma once

#include <array>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

/// A settlement that grows from a hamlet (stage 0) to a town (stage 2).
class Township : public Component {
public:
    static constexpr int NO_STAGE = -1;

    /// Changes once the old picture has made way for the new one.
    int stage() const { return _stage; }
    /// The change goes on while the map is hidden.
    void SetStage(int stage, bool useEffects);
    void Reset();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { Reset(); }
    void OnDestroy() override { StopChanging(); }

private:
    Routine SetStage_CR(int stage, bool useEffects);
    static Routine Scale_CR(Handle<Node> picture, Curve curve, bool hideAfterwards);
    void StopChanging();

    std::array<Handle<Node>, 3> _stages;
    Curve _curveScaleUp;
    Curve _curveScaleDown;

    int _stage = NO_STAGE;
    Handle<Node> _currentStage;
    RoutineHandle _change;
    RoutineHandle _scaleUp;
    RoutineHandle _scaleDown;
};

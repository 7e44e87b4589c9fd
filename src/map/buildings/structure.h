#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/game_types.h"

class Animator;

/// An area's plot: empty, with a marker that invites a tap, or showing what has been built there.
class Structure : public Component {
public:
    StructureType type() const { return _type; }

    void SetStructure(StructureType type, bool useEffects);
    void EnablePlotIndicator();
    void DisablePlotIndicator();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override { RefreshPlotIndicator(); }

private:
    void HandleContentLoaded() { SetStructure(StructureType::None, false); }
    void RefreshPlotIndicator();

    Handle<Animator> _animator;
    Handle<Animator> _animatorPlot;
    std::vector<Handle<Node>> _structures;  // By StructureType.
    StructureType _type = StructureType::None;
};

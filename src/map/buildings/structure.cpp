/*
 * Shows on a plot the one picture that matches its structure type, and signals through the
 * marker's animator whether the type is None. Loaded content resets the plot to None; the marker
 * is refreshed when the type is set and when the marker or the component is enabled.
 */
#include "map/buildings/structure.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "game/game.h"

void Structure::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("animatorPlot", _animatorPlot);
    fields.Require("structures", _structures);
    // SetStructure uses the type's value as an index, so the sizes must agree.
    if (fields.reading() && _structures.size() != EnumMembers<StructureType>().size()) {
        fields.Fail("'structures' needs one picture for each StructureType");
    }
}

void Structure::OnCreate() { Game::instance->content.OnContentLoaded.Add(this, &Structure::HandleContentLoaded); }

void Structure::SetStructure(StructureType type, bool useEffects) {
    if (useEffects && _animator->isInitialized()) _animator->SetTrigger("Build");
    _type = type;
    RefreshPlotIndicator();
    // A type with value 2 leaves only entry 2 active.
    for (size_t i = 0; i < _structures.size(); ++i) _structures[i]->SetActive(i == static_cast<size_t>(type));
}

void Structure::EnablePlotIndicator() {
    _animatorPlot->node().SetActive(true);
    RefreshPlotIndicator();
}

void Structure::DisablePlotIndicator() { _animatorPlot->node().SetActive(false); }

void Structure::RefreshPlotIndicator() {
    if (_animatorPlot->isInitialized()) _animatorPlot->SetBool("On", _type == StructureType::None);
}

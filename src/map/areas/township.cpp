/*
 * Swaps the picture of a settlement, at once or by shrinking the old one while the new one grows.
 * Each change is a routine that may start two more for the scaling, and StopChanging ends all
 * three before another begins.
 */
#include "map/areas/township.h"

#include "engine/data/fields.h"
#include "engine/util/time.h"
#include "game/game.h"

void Township::Describe(Fields& fields) {
    fields.Require("animatorStage1", _stages[0]);
    fields.Require("animatorStage2", _stages[1]);
    fields.Require("animatorStage3", _stages[2]);
    fields("curveScaleUp", _curveScaleUp);
    fields("curveScaleDown", _curveScaleDown);
}

void Township::SetStage(int stage, bool useEffects) {
    // The stage is updated last, so during a change from 0 to 1 it still reads 0, and a call for 0
    // must go through to undo the change.
    if (stage == _stage && !_change.running()) return;
    StopChanging();
    _change = Game::instance->StartRoutine(SetStage_CR(stage, useEffects));
}

void Township::Reset() {
    _stage = NO_STAGE;
    // Cleared before stopping, so that no picture is spared from being hidden.
    _currentStage = nullptr;
    StopChanging();
}

// A change that is overtaken must neither leave its picture standing nor hide the next one.
void Township::StopChanging() {
    _change.Stop();
    _scaleUp.Stop();
    _scaleDown.Stop();
    for (Node* picture : _stages) {
        if (picture && picture != _currentStage) picture->SetActive(false);
    }
}

Routine Township::SetStage_CR(int stage, bool useEffects) {
    if (_currentStage && useEffects) {
        _scaleDown = Game::instance->StartRoutine(Scale_CR(_currentStage, _curveScaleDown, true));
        // The new picture appears halfway: a shrink of 0.4 seconds is given 0.2.
        co_await Seconds(_curveScaleDown.duration() / 2);
    } else if (_currentStage) {
        _currentStage->SetActive(false);
    }

    // When the same picture is wanted again, its shrinking must stop, or it would be hidden at the
    // end.
    if (_currentStage == _stages.at(stage)) _scaleDown.Stop();
    _currentStage = _stages.at(stage);
    _currentStage->SetActive(true);
    _currentStage->SetLocalScale(1);
    if (useEffects) _scaleUp = Game::instance->StartRoutine(Scale_CR(_currentStage, _curveScaleUp, false));
    _stage = stage;
}

Routine Township::Scale_CR(Handle<Node> picture, Curve curve, bool hideAfterwards) {
    const float duration = curve.duration();
    // A duration of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::deltaTime()) {
        picture->SetLocalScale({1, Clamp01(curve.Evaluate(elapsed / duration)), 1});
        co_await EndOfFrame();
    }
    picture->SetLocalScale(1);
    if (hideAfterwards) picture->SetActive(false);
}

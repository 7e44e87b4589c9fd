/*
 * Switches map scenery on and off as the game's crisis changes. CrisisEffect turns its node on and
 * lets OnEnable choose the entry trigger; at the end it fires the exit trigger and keeps the node
 * on until the animator enters "Off". EnableIfCrisis has no animation and works out its state
 * afresh from the crisis it is given.
 */
#include "map/crisis/crisis_effect.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "framework/behaviours/state_listener.h"
#include "game/game.h"

namespace {

bool EditionAllowsEffects() { return Game::GameVersion().allowCustomCrisisEnvironmentEffects; }

}  // namespace

void CrisisEffect::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("crisis", _crisis);
}

void CrisisEffect::OnStart() {
    Game::instance->onCrisisChanged.Add(this, &CrisisEffect::HandleCrisisChanged);
    StateListener::Require(*_animator, "Off").onStateEnter.Add(this, &CrisisEffect::HandleOff);
    node().SetActive(false);
}

void CrisisEffect::OnEnable() {
    if (_isCrisis) {
        // The first enabling in a crisis fires "EnableAnimate"; later ones, such as when the map
        // is shown again, fire "Enable".
        _animator->SetTrigger(std::exchange(_hasHandled, true) ? "Enable" : "EnableAnimate");
    } else {
        HandleOff();  // If the map was hidden in the middle of the exit, it will not play on.
    }
}

void CrisisEffect::HandleCrisisChanged(std::optional<CrisisType> crisis) {
    if (!EditionAllowsEffects()) return;
    const bool wasCrisis = std::exchange(_isCrisis, crisis == _crisis);
    if (!_isCrisis && !wasCrisis) return;

    _hasHandled = false;
    // The exit is played only if the animator is active; otherwise the node is switched off
    // directly below.
    _isExiting = !_isCrisis && _animator->node().activeInHierarchy();
    if (_isExiting) return _animator->SetTrigger("Disable");
    node().SetActive(false);  // Also restarts an effect whose exit is still playing.
    node().SetActive(_isCrisis);
}

void CrisisEffect::HandleOff() {
    // Entering "Off" at a time when no exit is under way changes nothing.
    if (std::exchange(_isExiting, false)) node().SetActive(false);
}

void EnableIfCrisis::Describe(Fields& fields) {
    fields("invert", _invert);
    fields("anyCrisis", _anyCrisis);
    fields("crisis", _crisis);
}

void EnableIfCrisis::OnStart() {
    Game::instance->content.OnContentLoaded.Add(this, &EnableIfCrisis::HandleContentLoaded);
    node().SetActive(false);
}

void EnableIfCrisis::HandleContentLoaded() {
    Game::instance->onCrisisChanged.AddUnique(this, &EnableIfCrisis::HandleCrisis);
    // The event reports changes only, so a crisis already running is applied here.
    HandleCrisis(Game::instance->session.crisis);
}

void EnableIfCrisis::HandleCrisis(std::optional<CrisisType> crisis) {
    const bool matches = _anyCrisis ? crisis.has_value() : crisis == _crisis;
    // With invert set, a matching crisis gives true != true and the node goes off. An edition
    // without effects keeps it off in either case.
    node().SetActive(EditionAllowsEffects() && matches != _invert);
}

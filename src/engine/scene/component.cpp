/*
 * Carries a component through its life: created once, enabled and disabled as often as needed,
 * then destroyed. Settle compares the flags and the node's activity with `_running` and calls a
 * step only on a change. State is updated before the matching handler runs, so a handler that
 * calls back in here sees the new state and does not repeat the step. Handlers go through Run,
 * which logs exceptions and lets the sequence go on.
 */
#include "engine/scene/component.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/util/log.h"
#include "engine/util/type_name.h"

std::string Component::typeName() const { return TypeName(typeid(*this)); }

std::string Component::description() const { return fmt::format("{} on '{}'", typeName(), _node->path()); }

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_node) Settle();
}

void Component::Destroy() {
    World::Get().AtEndOfFrame(Guard(this, [this] { DestroyImmediate(); }));
}

void Component::DestroyImmediate() {
    // With `_dying` set, Settle can only disable, so OnDisable comes before OnDestroy, and a
    // second call from either handler returns here.
    if (std::exchange(_dying, true)) return;
    Settle();
    RunDestroyStep();
    Expire();
    _node->RemoveComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineHandle handle;
    return handle.Replace(this, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::function<Routine()> body) {
    return StartRoutine(Routine::From(std::move(body)));
}

void Component::StopAllRoutines() {
    for (RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::AdoptRoutine(const RoutineHandle& routine) {
    // Drops the finished routines, so a component that keeps starting new ones does not pile up
    // handles.
    std::erase_if(_routines, [](const RoutineHandle& known) { return !known.running(); });
    _routines.push_back(routine);
}

void Component::OnUpdate() { World::Get().GiveUpTurn(); }
void Component::OnAnimate() { World::Get().GiveUpTurn(); }
void Component::OnLateUpdate() { World::Get().GiveUpTurn(); }

uint16_t Component::NumberClass() const {
    static std::unordered_map<std::type_index, size_t> numbers;
    // Numbers start at 1 because zero in `_classNumber` means not numbered yet. As() uses the
    // number as an array index, hence the limit: 1023 is the last one allowed.
    const size_t number = numbers.try_emplace(typeid(*this), numbers.size() + 1).first->second;
    if (number >= MAX_CLASSES) throw std::length_error("There are more classes of component than MAX_CLASSES");
    return static_cast<uint16_t>(number);
}

void Component::Run(Step step) {
    try {
        (this->*step)();
    } catch (...) {
        LogCurrentException(description());
    }
}

void Component::CreateIfDue() {
    if (_created || _dying || !_node->activeInHierarchy()) return;
    _created = true;
    Run(&Component::OnCreate);
}

void Component::Settle() {
    const bool shouldRun = _created && _enabled && !_dying && _node->activeInHierarchy();
    if (std::exchange(_running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        // Registered before OnEnable, so the component is already known to the world while its
        // handler runs.
        World::Get().AddRunning(*this);
        Run(&Component::OnEnable);
    } else {
        ++_run;
        Run(&Component::OnDisable);
    }
}

void Component::RunDestroyStep() {
    _dying = true;
    // Clearing the flag keeps OnDestroy to one call, and leaves it out for a component that was
    // never created.
    if (std::exchange(_created, false)) Run(&Component::OnDestroy);
    StopAllRoutines();
}

/*
 * Runs each layer of an AnimatorController as a state machine of its own, while the parameter
 * values are shared by the layers. Every frame, OnAnimate lets a layer enter or age its state,
 * pose it, make the clip's calls, tell the listener and follow at most one transition. Calls and
 * listeners are outside code that may disable the animator and so reset it. _run counts the
 * resets, and the steps after such code compare it before they go on.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/data/fields.h"
#include "engine/util/time.h"

struct Animator::RunningLayer {
    // Lies before time 0, so that the first update both poses the clip and makes a call timed at
    // 0.
    static constexpr float UNPLAYED = -1;

    const AnimatorController::Layer* data;
    std::shared_ptr<ClipPlayer> player;  // Shared so that a pose can outlast a Rebind which it sets off.
    size_t current = 0;
    std::optional<size_t> requested;
    float time = 0;
    float posedTime = UNPLAYED;
    float calledTime = UNPLAYED;
    float blend = 0;
    // False until the first update after a reset, so the starting state goes through Enter and its
    // listener hears of it.
    bool entered = false;

    const AnimatorController::State& state() const { return data->states[current]; }
    // A state without a length counts as played through. Looping goes past 1: 3 seconds of a
    // 2-second clip give 1.5.
    float progress() const { return state().clip.duration > 0 ? time / state().clip.duration : 1; }
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields("speed", _speed);
    fields("unscaledTime", _unscaledTime);
    if (!fields.reading()) return;
    fields("controller", _controller);
    if (_controller) return;
    // With no controller named, the component's own fields are read as one.
    auto own = std::make_shared<AnimatorController>();
    own->Describe(fields);
    _controller = std::move(own);
}

void Animator::OnLoaded() {
    // The layers point into the controller, which _controller keeps alive.
    for (const auto& layer : _controller->layers) _layers.push_back({&layer});
    Bind();
    Reset();
}

void Animator::Bind() {
    for (RunningLayer& layer : _layers) {
        std::vector<const Clip*> clips;
        for (const auto& state : layer.data->states) clips.push_back(&state.clip);
        // The clips are passed in the order of the states, so a state's index is also its clip's
        // index in the player.
        layer.player = std::make_shared<ClipPlayer>(node(), clips);
        layer.posedTime = RunningLayer::UNPLAYED;
        layer.blend = 0;
    }
}

void Animator::Rebind() {
    // The driven properties must return to rest first, because the new player takes its rest
    // values from the nodes as it finds them. Otherwise the present pose would become the rest.
    for (RunningLayer& layer : _layers) layer.player->Rest();
    Bind();
}

void Animator::Reset() {
    ++_run;
    _values.clear();
    for (const auto& parameter : _controller->parameters) _values.push_back(parameter.value);
    // Keeps only the data and the player; the layer is back in state 0, not yet entered and with
    // no request.
    for (RunningLayer& layer : _layers) layer = {layer.data, layer.player};
}

bool Animator::isInitialized() const { return enabled() && node().activeInHierarchy(); }

void Animator::OnEnable() {
    for (RunningLayer& layer : _layers) Pose(layer);
}

void Animator::OnDisable() {
    Reset();
    for (RunningLayer& layer : _layers) layer.player->Rest();
}

size_t Animator::ParameterIndex(std::string_view name) const {
    const auto index = _controller->FindParameter(name);
    if (!index) _controller->origin.Fail(fmt::format("the animator has no parameter '{}'", name));
    return *index;
}

void Animator::Set(std::string_view name, int value) {
    // Looked up before the check, so that a wrong name throws even while no value would be taken.
    const size_t index = ParameterIndex(name);
    if (isInitialized()) _values[index] = value;
}

void Animator::SetBool(std::string_view name, bool value) { Set(name, value); }
void Animator::SetInteger(std::string_view name, int value) { Set(name, value); }
void Animator::SetTrigger(std::string_view name) { Set(name, true); }
void Animator::ResetTrigger(std::string_view name) { Set(name, false); }
bool Animator::GetBool(std::string_view name) const { return GetInteger(name) != 0; }
int Animator::GetInteger(std::string_view name) const { return _values[ParameterIndex(name)]; }

void Animator::Play(std::string_view state) {
    for (RunningLayer& layer : _layers) {
        if (const auto index = layer.data->FindState(state)) {
            // The first layer that has the state takes the request, and a second Play before the
            // update replaces it.
            if (isInitialized()) layer.requested = index;
            return;
        }
    }
    _controller->origin.Fail(fmt::format("the animator has no state '{}'", state));
}

const std::string& Animator::stateName(size_t layer) const { return _layers.at(layer).state().name; }

bool Animator::HasListener(std::string_view name) const {
    for (const auto& layer : _controller->layers) {
        for (const auto& state : layer.states) {
            // States without a listener have an empty name, which must not count as a match.
            if (!name.empty() && state.listener == name) return true;
        }
    }
    return false;
}

StateBehaviour* Animator::FindBehaviour(std::string_view listener) const {
    const auto found = _behaviours.find(listener);
    return found == _behaviours.end() ? nullptr : found->second.get();
}

void Animator::SetBehaviour(std::string_view listener, std::unique_ptr<StateBehaviour> behaviour) {
    if (!HasListener(listener)) _controller->origin.Fail(fmt::format("the animator has no listener '{}'", listener));
    _behaviours[std::string(listener)] = std::move(behaviour);
}

void Animator::OnAnimate() {
    const float elapsed = (_unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * _speed;
    const int run = _run;
    // After a reset the remaining layers are left alone, since they too are back at their start.
    for (size_t i = 0; i < _layers.size() && run == _run; ++i) Advance(_layers[i], elapsed);
}

void Animator::Advance(RunningLayer& layer, float elapsed) {
    const int run = _run;
    if (layer.entered) {
        layer.time += elapsed;
    } else {
        Enter(layer, layer.current, 0);
    }
    if (run == _run) Pose(layer);
    // The exchange moves calledTime up to the present, so each window begins where the last one
    // ended.
    if (run == _run) layer.player->MakeCalls(layer.current, std::exchange(layer.calledTime, layer.time), layer.time);
    StateBehaviour* behaviour = run == _run ? FindBehaviour(layer.state().listener) : nullptr;
    if (behaviour) behaviour->OnStateUpdate(layer.progress());
    // FollowTransition also returns true when a listener has reset the animator during the change,
    // hence the second look at _run.
    if (run == _run && FollowTransition(layer) && run == _run) Pose(layer);
}

// Transitions from any state are tried before the state's own, each list in its order, and the
// first open one is taken. A request from Play overrides them.
bool Animator::FollowTransition(RunningLayer& layer) {
    using Transition = AnimatorController::Transition;
    const auto isTrigger = [&](const AnimatorController::Condition& condition) {
        return _controller->parameters[condition.parameter].kind == AnimatorController::ParameterKind::Trigger;
    };
    const auto isOpen = [&](const Transition& transition) {
        return layer.progress() >= transition.exitTime.value_or(0) &&
               std::all_of(transition.conditions.begin(), transition.conditions.end(),
                           [&](const auto& condition) { return condition.HoldsFor(_values[condition.parameter]); });
    };

    const Transition* taken = nullptr;
    for (const Transition& transition : layer.data->fromAnyState) {
        // Only a trigger restarts the present state; a condition that keeps holding would do so every frame.
        const bool mayEnter = transition.target != layer.current ||
                              std::any_of(transition.conditions.begin(), transition.conditions.end(), isTrigger);
        if (!taken && mayEnter && isOpen(transition)) taken = &transition;
    }
    for (const Transition& transition : layer.state().transitions) {
        if (!taken && isOpen(transition)) taken = &transition;
    }
    // Cleared before the listeners run, so a Play made by one of them survives Enter and is served
    // at the next update.
    const std::optional<size_t> requested = std::exchange(layer.requested, std::nullopt);
    if (!taken && !requested) return false;
    if (!requested) {
        for (const auto& condition : taken->conditions) {
            // Triggers are used up only by the transition that is followed; when a request wins,
            // they stay set.
            if (isTrigger(condition)) _values[condition.parameter] = false;
        }
    }

    const int run = _run;
    if (StateBehaviour* behaviour = FindBehaviour(layer.state().listener)) behaviour->OnStateExit(layer.progress());
    if (run == _run) Enter(layer, requested ? *requested : taken->target, requested ? 0 : taken->blend);
    return true;
}

void Animator::Enter(RunningLayer& layer, size_t state, float blend) {
    layer = {layer.data, layer.player, state, layer.requested};
    layer.entered = true;
    layer.blend = blend;
    // Records the values on show before the new state's first Pose overwrites them.
    if (blend > 0) layer.player->BeginBlend();
    if (StateBehaviour* behaviour = FindBehaviour(layer.state().listener)) behaviour->OnStateEnter();
}

void Animator::Pose(RunningLayer& layer) {
    // A clip that has come to rest writes nothing more, which leaves its properties to code.
    const Clip& clip = layer.state().clip;
    // A clip shorter than its blend goes on until the blend is done: with a duration of 0.2 and a
    // blend of 0.5, time stops at 0.5.
    const float time = clip.loop ? layer.time : std::min(layer.time, std::max(clip.duration, layer.blend));
    if (std::exchange(layer.posedTime, time) == time) return;
    const std::shared_ptr<ClipPlayer> player = layer.player;
    player->Pose(layer.current, clip.LocalTime(time), layer.data->restore, layer.blend > 0 ? time / layer.blend : 1);
}

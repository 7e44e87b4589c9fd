/*
 * Reads an animator's data and turns the names in its transitions into indices, so that the
 * running animator can test them without lookups. Describe reads the parameters and all layers
 * first and resolves afterwards, because a transition may name a state that comes after it. A name
 * that leads nowhere fails at the origin of the transition that wrote it.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include "engine/data/fields.h"

namespace {

template <class Value>
struct ParameterData {
    std::string name;
    Value value{};

    void Describe(Fields& fields) {
        fields.Require("name", name);
        fields("value", value);
    }
};

template <class Value>
void ReadParameters(Fields& fields, AnimatorController::ParameterKind kind,
                    std::vector<AnimatorController::Parameter>& parameters) {
    std::vector<ParameterData<Value>> given;
    fields(EnumName(kind), given);
    // All kinds end up in one list of ints, a flag as 0 or 1.
    for (const auto& parameter : given) parameters.push_back({parameter.name, kind, parameter.value});
}

template <class T>
std::optional<size_t> IndexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        // Of several items with the same name, the first is found.
        if (items[i].name == name) return i;
    }
    return std::nullopt;
}

}  // namespace

bool AnimatorController::Condition::HoldsFor(int actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::NotEqual: return actual != value;
        case Test::Greater: return actual > value;
        case Test::Less: return actual < value;
    }
    return false;
}

void AnimatorController::Transition::Describe(Fields& fields) {
    origin = fields.origin();
    fields.Require("to", to);
    fields("when", when);
    fields("exitTime", exitTime);
    fields("blend", blend);
    // With neither, nothing would hold the transition back, and the state would be left at its
    // first update.
    if (when.empty() && !exitTime) fields.Fail("'when' or 'exitTime' is needed");
}

void AnimatorController::State::Describe(Fields& fields) {
    fields.Require("name", name);
    fields("listener", listener);
    fields("Transition", transitions);
    // The clip's fields stand directly in the state, beside its name and transitions.
    clip.Describe(fields);
}

void AnimatorController::Layer::Describe(Fields& fields) {
    fields.Require("State", states);
    fields("Transition", fromAnyState);
    fields("restore", restore);
}

std::optional<size_t> AnimatorController::Layer::FindState(std::string_view name) const {
    return IndexByName(states, name);
}

std::shared_ptr<AnimatorController> AnimatorController::LoadResource(const std::string& path) {
    return LoadRecord<AnimatorController>(path);
}

void AnimatorController::Describe(Fields& fields) {
    origin = fields.origin();
    ReadParameters<bool>(fields, ParameterKind::Bool, parameters);
    ReadParameters<int>(fields, ParameterKind::Int, parameters);
    ReadParameters<bool>(fields, ParameterKind::Trigger, parameters);
    fields("Layer", layers);
    // States written directly in the controller form a layer of their own, placed ahead of the
    // listed ones. With no layers at all it is read regardless, so that the missing states are
    // reported.
    if (layers.empty() || fields.Has("State")) layers.emplace(layers.begin())->Describe(fields);

    for (Layer& layer : layers) {
        for (Transition& transition : layer.fromAnyState) Resolve(layer, transition);
        for (State& state : layer.states) {
            for (Transition& transition : state.transitions) Resolve(layer, transition);
        }
    }
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
    return IndexByName(parameters, name);
}

void AnimatorController::Resolve(const Layer& layer, Transition& transition) const {
    const auto target = layer.FindState(transition.to);
    if (!target) transition.origin.Fail(fmt::format("there is no state '{}'", transition.to));
    transition.target = *target;
    // Each word is one condition, and all must hold: 'count>2 !busy' gives two.
    for (std::string_view word : SplitWords(transition.when)) {
        transition.conditions.push_back(ParseCondition(word, transition.origin));
    }
}

AnimatorController::Condition AnimatorController::ParseCondition(std::string_view text, const Origin& where) const {
    using Test = Condition::Test;
    static constexpr std::pair<std::string_view, Test> OPERATORS[] = {
        {"==", Test::Equal}, {"!=", Test::NotEqual}, {">", Test::Greater}, {"<", Test::Less}};

    // A bare name keeps the defaults, not equal to 0, and so asks whether the parameter is set. A
    // leading '!' turns that into equal to 0.
    Condition condition;
    std::string_view name = text;
    if (name.starts_with('!')) {
        name.remove_prefix(1);
        condition.test = Test::Equal;
    }
    for (const auto& [sign, test] : OPERATORS) {
        const size_t at = text.find(sign);
        if (at == text.npos) continue;
        // For 'count>2' the sign is found at 5, which leaves 'count' as the name and 2 as the
        // value.
        name = text.substr(0, at);
        condition.test = test;
        ParseField(FieldText{text.substr(at + sign.size()), where}, condition.value);
    }
    const auto parameter = FindParameter(name);
    if (!parameter) where.Fail(fmt::format("there is no parameter '{}'", name));
    condition.parameter = *parameter;
    return condition;
}

/*
 * Holds the tables that an Animator plays from: parameters, and layers of states joined by
 * transitions. Reading fills in the texts, and Resolve then derives targets and conditions as
 * indices into the states and parameters, so neither list may be reordered afterwards.
 */
#pragma once

#include <optional>

#include "engine/animation/clip.h"

/// The parameters, states and transitions of an animator, as written in data.
struct AnimatorController {
    // A Trigger is kept like a Bool, but the transition that uses it sets it back.
    enum class ParameterKind { Bool, Int, Trigger };

    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Bool;
        int value = 0;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Greater, Less };

        size_t parameter = 0;
        Test test = Test::NotEqual;
        int value = 0;

        bool HoldsFor(int actual) const;
    };

    struct Transition {
        std::string to;
        std::string when;
        // Counted in plays of the state: 0.5 waits for half the clip, 1 for its end.
        std::optional<float> exitTime;
        float blend = 0;
        Origin origin;

        // Worked out from `to` and `when` once the whole controller is read.
        size_t target = 0;
        std::vector<Condition> conditions;

        void Describe(Fields& fields);
    };

    struct State {
        std::string name;
        std::string listener;
        Clip clip;
        std::vector<Transition> transitions;

        void Describe(Fields& fields);
    };

    struct Layer {
        // The first is the one that the layer starts in.
        std::vector<State> states;
        std::vector<Transition> fromAnyState;
        // Whether properties that an earlier clip drove, and the present one does not, return to
        // rest.
        bool restore = false;

        void Describe(Fields& fields);
        std::optional<size_t> FindState(std::string_view name) const;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    Origin origin;

    static std::shared_ptr<AnimatorController> LoadResource(const std::string& path);
    void Describe(Fields& fields);
    std::optional<size_t> FindParameter(std::string_view name) const;

private:
    void Resolve(const Layer& layer, Transition& transition) const;
    Condition ParseCondition(std::string_view text, const Origin& where) const;
};

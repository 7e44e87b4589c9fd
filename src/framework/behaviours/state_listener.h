/// Tells code what an animator's named state is doing; above all, that it has played to its end.
#pragma once

#include "engine/animation/animator.h"
#include "framework/names.h"

namespace Ostrand::Util {

class StateListener : public StateBehaviour {
public:
    /// The listener of the state written with `listener="name"`, or null. It lives as long as the animator.
    static StateListener* Find(Animator& animator, std::string_view name);
    /// The same, but a name that the animator lacks throws a DataError that says where.
    static StateListener& Require(Animator& animator, std::string_view name);

    explicit StateListener(std::string_view name) : _name(name) {}

    const std::string& name() const { return _name; }

    Event<StateListener&> onStateEnter;
    Event<StateListener&> onStateUpdate;
    Event<StateListener&> onStateExit;
    /// Once per entry of the state: as soon as it has played through and somebody listens.
    Event<StateListener&> onStateEnd;

private:
    void OnStateEnter() override;
    void OnStateUpdate(float progress) override;
    void OnStateExit(float progress) override;
    void RaiseEndIfDue(float progress);

    std::string _name;
    bool _finished = false;
};

}  // namespace Ostrand::Util

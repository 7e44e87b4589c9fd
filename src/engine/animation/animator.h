#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

struct AnimatorController;

/// Code that follows the animator states which name it as their listener. Progress counts plays of the state: 1 is
/// played through once.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter() = 0;
    virtual void OnStateUpdate(float progress) = 0;
    virtual void OnStateExit(float progress) = 0;
};

/// A state machine of clips, steered by named parameters. docs/data.md describes its data. A parameter, state or
/// listener name that the data lacks throws DataError.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// Only an initialised animator takes parameters; switching it off returns them to their defaults.
    bool isInitialized() const;

    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    /// Enters the state at the next update, whatever the transitions say.
    void Play(std::string_view state);
    const std::string& stateName(size_t layer = 0) const;

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Whether some state has a listener of this name.
    bool HasListener(std::string_view name) const;
    /// Null until one is set.
    StateBehaviour* FindBehaviour(std::string_view listener) const;
    void SetBehaviour(std::string_view listener, std::unique_ptr<StateBehaviour> behaviour);

    /// Puts the driven properties back and looks the targets up again. Call it after mounting nodes under it.
    void Rebind();

    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;

private:
    struct RunningLayer;

    size_t ParameterIndex(std::string_view name) const;
    void Set(std::string_view name, int value);
    void Bind();
    void Reset();
    void Advance(RunningLayer& layer, float elapsed);
    bool FollowTransition(RunningLayer& layer);
    void Enter(RunningLayer& layer, size_t state, float blend);
    void Pose(RunningLayer& layer);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<int> _values;
    std::vector<RunningLayer> _layers;
    std::map<std::string, std::unique_ptr<StateBehaviour>, std::less<>> _behaviours;
    float _speed = 1;
    bool _unscaledTime = false;
    int _run = 0;  // Counts restarts, since a listener may switch the animator off, and on again, under our feet.
};

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/util/event.h"

class Fields;
class Node;

/// A piece of behaviour on a node. The engine calls the protected `On...` steps; an exception in one is logged and
/// ends that step only. Files that use `node()` or the GetComponent family include "engine/scene/node.h".
class Component : public Object {
public:
    Node& node() const { return *_node; }

    /// The class's name without its namespace, as data files spell it.
    std::string typeName() const;
    /// The class and the node's path, for messages.
    std::string description() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool isActiveAndEnabled() const { return _runningSlot >= 0; }

    /// Removes the component at the end of the frame.
    void Destroy();
    void DestroyImmediate();

    template <class T>
    T* GetComponent() const;

    /// Takes the routine's first step at once. The routine ends when this node is switched off or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    /// The same for a coroutine lambda, passed uncalled: `StartRoutine([this]() -> Routine { ... })`.
    RoutineHandle StartRoutine(std::function<Routine()> body);
    void StopAllRoutines();

    /// Lists the fields that data files may set and animators may drive: `fields("speed", _speed)`.
    /// An override calls its base's first.
    virtual void Describe(Fields&) {}
    /// An animator or a timeline has just written one of the described fields.
    virtual void OnFieldAnimated() {}
    /// Offered the `<Call>`s that clips aim at this node. Returns whether the name is one of this component's.
    virtual bool OnAnimationCall(std::string_view /*name*/, const std::string& /*argument*/) { return false; }

protected:
    /// The whole template is built and bound, and not yet active. A DataError thrown here fails the load.
    virtual void OnLoaded() {}
    /// When the node first becomes active, enabled or not. Of a subtree switched on together, every component is
    /// created, in tree order, before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first phase of a frame that finds the component enabled.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// The phase of animators and timelines: after routines, before the late update.
    virtual void OnAnimate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    /// The node or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed, moved among its siblings, or switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class RoutineHandle;
    friend class Template;
    friend class World;

    using Step = void (Component::*)();

    void Run(Step step);
    void CreateIfDue();
    /// Enables or disables the component to match its own flag and its node.
    void Settle();
    void RunDestroyStep();
    void AdoptRoutine(const RoutineHandle& routine);

    Node* _node = nullptr;
    std::vector<RoutineHandle> _routines;
    int _runningSlot = -1;  // Where the world lists this component while it is enabled.
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _dying = false;
};

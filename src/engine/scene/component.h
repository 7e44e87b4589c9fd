#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/util/event.h"

class Fields;
class Node;

/// A piece of behaviour on a node. The engine calls the `On...` steps; an exception in one is logged and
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
    bool isActiveAndEnabled() const { return _running; }

    /// Removes the component at the end of the frame.
    void Destroy();
    void DestroyImmediate();

    template <class T>
    T* GetComponent() const;
    /// A quick dynamic_cast: the language's own is asked once for each class, and its answer is remembered.
    template <class T>
    T* As();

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

    static constexpr size_t MAX_CLASSES = 1024;

    // The steps of every frame. One that is not overridden asks not to be called again, so no override may call it.
    virtual void OnUpdate();
    /// The phase of animators and timelines: after routines, before the late update.
    virtual void OnAnimate();
    virtual void OnLateUpdate();

    /// Gives each class of component a small number of its own.
    uint16_t NumberClass() const;
    void Run(Step step);
    void CreateIfDue();
    /// Enables or disables the component to match its own flag and its node.
    void Settle();
    void RunDestroyStep();
    void AdoptRoutine(const RoutineHandle& routine);

    Node* _node = nullptr;
    std::vector<RoutineHandle> _routines;
    uint32_t _run = 0;          // Counts the times it has been disabled.
    uint16_t _classNumber = 0;  // Zero until it is first needed.
    bool _enabled = true;
    bool _running = false;
    bool _created = false;
    bool _started = false;
    bool _dying = false;
};

template <class T>
T* Component::As() {
    enum class Answer : uint8_t { Unknown, No, Yes };
    static std::array<Answer, MAX_CLASSES> answers;

    if (_classNumber == 0) _classNumber = NumberClass();
    Answer& answer = answers[_classNumber];
    if (answer == Answer::Unknown) answer = dynamic_cast<T*>(this) ? Answer::Yes : Answer::No;
    if (answer == Answer::No) return nullptr;
    if constexpr (requires { static_cast<T*>(this); }) {
        return static_cast<T*>(this);
    } else {
        return dynamic_cast<T*>(this);  // An interface, which only the language can find within the object.
    }
}

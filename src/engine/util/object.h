#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

using Action = std::function<void()>;

/// Anything that can be referred to weakly and can own subscriptions: nodes, components, game states.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    /// True once destroyed. A destroyed node or component stays in memory until the frame ends.
    bool expired() const { return !*_alive; }

protected:
    /// Empties every handle to this object and ends its subscriptions.
    void Expire() { *_alive = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle();

/// A weak reference that reads as null once its target is destroyed. Going through an empty one throws, which ends
/// the current callback with a logged error instead of a crash. T may be incomplete where the handle is declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::convertible_to<T*> Pointer>
    Handle(const Pointer& target) : _target(target) {
        if (_target) _alive = static_cast<const Object*>(_target)->_alive;
    }

    T* get() const { return _alive && *_alive ? _target : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target) ThrowEmptyHandle();
        return target;
    }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

/// Wraps a callback so that it does nothing once the owner is gone: `Guard(this, [this] { ... })`.
template <class Function>
auto Guard(const Object* owner, Function function) {
    return [owner = Handle<const Object>(owner), function = std::move(function)](auto&&... arguments) mutable {
        if (owner) function(std::forward<decltype(arguments)>(arguments)...);
    };
}

/// A method as a callback that does nothing once its object is gone: `Bind(this, &Game::SaveGame_Success)`.
template <class T, class Method>
auto Bind(T* object, Method method) {
    return Guard(object, [object, method](auto&&... arguments) {
        (object->*method)(std::forward<decltype(arguments)>(arguments)...);
    });
}

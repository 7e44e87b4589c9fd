/// A result box that a routine fills in for its caller, and helpers for variables that hold disposable objects.
#pragma once

#include <memory>
#include <utility>

namespace Varnel {

/// Copies share the one value, so a routine that takes its box by value may outlive whoever made the box.
template <class T>
class Ref {
    std::shared_ptr<T> _box;

public:
    Ref() : Ref(T()) {}
    Ref(T value) : _box(std::make_shared<T>(std::move(value))), Value(*_box) {}
    Ref(const Ref&) = default;
    operator const T&() const { return Value; }

    T& Value;
};

/// `Pointer` is any pointer, smart or plain, to an object with a Dispose().
namespace Refs {

template <class Pointer>
void Dispose(Pointer& inObjectToDispose) {
    if (inObjectToDispose) inObjectToDispose->Dispose();
    inObjectToDispose = nullptr;
}

/// Disposes of what the variable holds, unless that is the replacement itself.
template <class Pointer>
void Replace(Pointer& inObject, Pointer inReplace) {
    if (inObject && inObject != inReplace) inObject->Dispose();
    inObject = std::move(inReplace);
}

template <class T>
void Swap(T& inA, T& inB) {
    std::swap(inA, inB);
}

}  // namespace Refs
}  // namespace Varnel

/// A result box that a routine fills in for its caller, and helpers for variables that hold disposable objects.
#pragma once

#include <utility>

namespace Varnel {

template <class T>
struct Ref {
    Ref() = default;
    Ref(T value) : Value(std::move(value)) {}
    operator const T&() const { return Value; }

    T Value{};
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

/// The creation step of a component of which the first one created is the one that everybody uses.
#pragma once

#include "engine/util/log.h"

/// Makes the candidate the instance unless another is; then it logs an error and answers false.
template <class T>
bool ClaimInstance(Handle<T>& instance, T* candidate) {
    if (instance && instance != candidate) {
        Log::Error("There is already a {} instance!", candidate->typeName());
        return false;
    }
    instance = candidate;
    return true;
}

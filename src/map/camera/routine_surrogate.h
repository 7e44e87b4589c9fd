#pragma once

#include "engine/scene/node.h"

/// An always active host for routines that must go on while their owner is switched off. It lives in the scene.
class RoutineSurrogate : public Component {
public:
    static RoutineSurrogate& Get() {
        if (!_inst) _inst = &Node::Create("RoutineSurrogate").AddComponent<RoutineSurrogate>();
        return *_inst;
    }

private:
    static inline Handle<RoutineSurrogate> _inst;
};

#pragma once

#include "engine/scene/component.h"
#include "map/actors/pose.h"

class Actor;

/// Lets a clip move limbs and change the face without knowing which parts are mounted: the clip drives this
/// component's pose, and each part takes its share of it.
class Puppet : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnLateUpdate() override;

private:
    Handle<Actor> _actor;
    Pose _pose;
};

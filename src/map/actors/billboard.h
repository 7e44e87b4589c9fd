#pragma once

#include "engine/scene/component.h"
#include "engine/util/math.h"

/// Keeps its node facing the camera. In a flat world that leaves one thing to hold: which way is up.
class Billboard : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnLateUpdate() override;

private:
    Vec3 _orientation{0, 1, 0};
};

#pragma once

#include "engine/scene/component.h"
#include "engine/util/math.h"

/// Draws its node behind whatever stands lower on the map.
class ZDepthAdjuster : public Component {
public:
    static constexpr float MAX_Y = 8;
    static constexpr float MAX_DEPTH = 10;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override { Adjust(); }
    /// Late, because a step of a walk sets the depth to 0.
    void OnLateUpdate() override;

private:
    void Adjust();

    float _offset = 0;
    bool _autoUpdate = false;
    Vec3 _lastPos;
};

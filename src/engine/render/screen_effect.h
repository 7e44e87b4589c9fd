/// A full-screen effect. While it is enabled, the picture of the camera on its node goes through a material, as that
/// material's "_MainTex". Effects apply in the order of the node's components, and canvases are drawn after them.
#pragma once

#include "engine/scene/component.h"

class Material;

class ScreenEffect : public Component {
public:
    /// Sets the material's values for this frame and returns it; null leaves the picture alone.
    virtual const Material* PrepareMaterial() = 0;
};

#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class Camera;
class RenderTexture;
class SpriteRenderer;

/// Bakes the unchanging parts of the map into one texture, shown on one quad. The parts themselves are switched on
/// only for the bake.
class StaticMapRenderer : public Component {
public:
    /// With `renderAll`, buildings and people are baked in too.
    void UpdateTexture(bool renderAll);
    void SetStaticObjects(std::vector<Handle<Node>> objects) { _staticObjects = std::move(objects); }

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void SetStaticObjectsActive(bool active);

    Handle<Camera> _camera;
    std::vector<Handle<Node>> _staticObjects;
    Handle<SpriteRenderer> _meshRenderer;
    std::shared_ptr<RenderTexture> _renderTexture;
    bool _pictureLost = false;
};

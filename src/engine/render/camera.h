/// An orthographic view of the scene, centred on its node. Enabled cameras are drawn every frame, lowest depth first.
/// Screen points are the window's pixels from the bottom left, or the target's when there is one.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/util/math.h"

class Batch;
class RenderTexture;

class Camera : public Component {
public:
    /// The enabled camera whose node is tagged "MainCamera", or null.
    static Camera* main();

    /// Raised after the scene and the effects are drawn, for a canvas that belongs to this camera.
    Event<Batch&> onDrawOverlay;

    /// Half the height of the view, in units.
    float orthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size; }
    LayerMask cullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    float depth() const { return _depth; }
    /// A camera that does not clear draws over the cameras before it, unless it has a screen effect.
    bool clears() const { return _clear; }
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    /// Null for the window.
    const std::shared_ptr<RenderTexture>& target() const { return _target; }
    void SetTarget(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }

    /// Width over height: that of the pixels drawn to, unless one is set, which then squeezes the view to fit them.
    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }

    /// The pixels that it draws to.
    Rect viewport() const;
    Transform worldToScreen() const;
    Vec2 WorldToScreen(Vec3 point) const { return worldToScreen().Apply(point.xy()); }
    /// At the camera's own depth.
    Vec3 ScreenToWorld(Vec2 pixel) const;

    /// Draws into the target now, whether or not the camera is enabled. Does nothing without a GL context.
    void Render();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _size = 5;
    float _aspect = 0;
    float _depth = 0;
    bool _clear = true;
    Color _backgroundColor = Color::Black();
    LayerMask _cullingMask = LayerMask::Everything();
    std::shared_ptr<RenderTexture> _target;
};

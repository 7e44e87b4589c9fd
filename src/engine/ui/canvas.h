/// The roots of trees of widgets: on the screen, or out in the scene.
#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/canvas_element.h"

class Camera;

/// Covers the screen, over everything that cameras draw, and sizes its widget to it. A canvas inside another keeps
/// its place and size there, and is only drawn at its own sorting order.
class Canvas : public Component {
public:
    /// The screen is this many units high and at least this many wide.
    static constexpr Vec2 SMALLEST_SIZE{960, 720};

    /// Higher is in front. Canvases of one order are drawn in the order in which they were enabled.
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// With a camera the canvas belongs to that camera's picture, such as a render texture, and takes no input.
    Camera* camera() const { return _camera; }
    void SetCamera(Camera* camera);

    /// Sizes a root canvas to its screen, and gives the state that it starts from.
    CanvasState FitScreen();
    void Draw(Batch& batch);

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    int _sortingOrder = 0;
    Handle<Camera> _camera;
};

/// Widgets among the sprites of the scene, sorted with them and seen through the main camera. Below its node a unit
/// is a pixel of art, as on the screen.
class WorldCanvas : public Drawable {
public:
    CanvasState StartingState() const;

protected:
    void OnDraw(Batch& batch, const Transform& localToPixels, Color color) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    CanvasState StateThrough(const Transform& localToPixels) const;
};

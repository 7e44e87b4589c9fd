/*
 * Ties the two kinds of canvas to the renderer, the cameras and the lists in Ui. Each kind works
 * out a starting state, which maps world space to pixels; the canvas walk then collects the items
 * below the node and draws them. The node is claimed from creation to destruction, but listed in
 * Ui only while the canvas is enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

void Canvas::SetCamera(Camera* camera) {
    if (_camera) _camera->onDrawOverlay.Remove(this, &Canvas::Draw);
    _camera = camera;
    if (camera) camera->onDrawOverlay.Add(this, &Canvas::Draw);
}

CanvasState Canvas::FitScreen() {
    const Rect pixels = _camera ? _camera->viewport() : Renderer::Get().viewport();
    // The tighter side decides. 1920 by 1080 pixels give min(2, 1.5) = 1.5, so 1280 by 720 units;
    // 960 by 1440 give 1, and the canvas grows to 1440 units high.
    const float density = std::min(pixels.width / SMALLEST_SIZE.x, pixels.height / SMALLEST_SIZE.y);
    auto& widget = node().GetOrAddComponent<RectTransform>();
    widget.SetSize(pixels.size() / density);
    // Read after SetSize, since the shift must bring the corner of the resized rectangle onto the
    // corner of the viewport.
    const Vec2 corner = pixels.min() - widget.rect().min() * density;
    // Items multiply by their own localToWorld later, so the inverse here cancels wherever the
    // canvas node itself stands.
    return {Transform::From({corner, 0}, 0, {density, density, 1}) * node().localToWorld().Inverse(), density};
}

void Canvas::Draw(Batch& batch) {
    if (!isActiveAndEnabled()) return;
    DrawCanvasItems(batch, CollectCanvasItems(node(), CanvasStateAbove(node(), CanvasPass::Draw), CanvasPass::Draw));
}

void Canvas::Describe(Fields& fields) {
    fields("sortingOrder", _sortingOrder);
    fields("camera", _camera);
}

void Canvas::OnCreate() {
    node().GetOrAddComponent<RectTransform>();
    // Describe only fills in the field; this subscribes Draw to the camera it names.
    SetCamera(_camera);
    Renderer::Get().Claim(node());
}

void Canvas::OnDestroy() { Renderer::Get().Unclaim(node()); }

void Canvas::OnEnable() {
    Ui::Get()._canvases.push_back(this);
    if (CanvasRootOf(node()) == &node()) FitScreen();
}

void Canvas::OnDisable() { std::erase(Ui::Get()._canvases, this); }

CanvasState WorldCanvas::StartingState() const {
    const Camera* camera = Camera::main();
    CanvasState state = StateThrough((camera ? camera->worldToScreen() : Transform()) * node().localToWorld());
    // With zero alpha the walk stops at the root, so a canvas that the main camera does not show
    // yields no items.
    state.tint.a = camera && camera->cullingMask().Contains(node().layer) ? color().a * opacity() : 0;
    return state;
}

void WorldCanvas::OnDraw(Batch& batch, const Transform& localToPixels, Color color) {
    CanvasState state = StateThrough(localToPixels);
    state.tint = color;
    DrawCanvasItems(batch, CollectCanvasItems(node(), state, CanvasPass::Draw));
}

void WorldCanvas::OnEnable() {
    Drawable::OnEnable();
    Ui::Get()._worldCanvases.push_back(this);
}

void WorldCanvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(Ui::Get()._worldCanvases, this);
}

void WorldCanvas::OnCreate() { Renderer::Get().Claim(node()); }

void WorldCanvas::OnDestroy() { Renderer::Get().Unclaim(node()); }

CanvasState WorldCanvas::StateThrough(const Transform& localToPixels) const {
    constexpr float UNIT = 1 / PIXELS_PER_UNIT;
    // Read from the right: out of world space into the canvas node's space, down from pixels of
    // art to scene units, then to the screen. The density follows the height of the viewport
    // alone, not the camera's zoom.
    return {localToPixels * Transform::From({}, 0, {UNIT, UNIT, 1}) * node().localToWorld().Inverse(),
            Renderer::Get().viewport().height / Canvas::SMALLEST_SIZE.y};
}

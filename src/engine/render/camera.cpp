/*
 * Maps between world units and pixels for one view, and keeps the renderer's camera list current.
 * A camera joins the list when enabled and leaves it when disabled, and main() searches that list.
 * worldToScreen() is worked out anew at each call from the viewport, size, aspect and node.
 */
#include "engine/render/camera.h"

#include "engine/data/fields.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

Camera* Camera::main() {
    for (Camera* camera : Renderer::Get()._cameras) {
        if (camera->node().tag == "MainCamera") return camera;
    }
    return nullptr;
}

void Camera::Describe(Fields& fields) {
    fields("size", _size);
    fields("aspect", _aspect);
    fields("depth", _depth);
    fields("clear", _clear);
    fields("backgroundColor", _backgroundColor);
    fields("cullingMask", _cullingMask);
}

Rect Camera::viewport() const { return _target ? Rect::Between({}, _target->size()) : Renderer::Get().viewport(); }

float Camera::aspect() const { return _aspect > 0 ? _aspect : viewport().width / viewport().height; }

Transform Camera::worldToScreen() const {
    const Rect pixels = viewport();
    // The view is 2 * _size units high: 600 pixels at size 5 give 60 pixels a unit.
    const Transform viewToScreen{
        {pixels.width / (2 * _size * aspect()), 0}, {0, pixels.height / (2 * _size)}, {pixels.center(), 0}};
    return viewToScreen * node().localToWorld().Inverse();
}

Vec3 Camera::ScreenToWorld(Vec2 pixel) const { return {worldToScreen().Inverse().Apply(pixel), node().position().z}; }

void Camera::Render() { Renderer::Get().Render(*this); }

void Camera::OnEnable() { Renderer::Get()._cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Renderer::Get()._cameras, this); }

/// The base of the components that take part in a canvas: those that draw, catch the pointer, or change how the
/// widgets below them do.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "engine/util/math.h"

class Batch;
class Material;
class RectTransform;
class Texture;

/// Looks that only follow the pointer, such as a pressed button's, are left out of the input pass.
enum class CanvasPass { Draw, Input };

/// What a node inherits from those above it.
struct CanvasState {
    Transform worldToPixels;
    /// Pixels to a unit of the canvas, before any node's scale.
    float density = 1;
    Color tint;
    std::optional<Rect> clip;
    bool takesInput = true;
    /// How far colours are washed out to a pale grey, as on a disabled control.
    float dullness = 0;

    /// A widget's own colour as it shows.
    Color Shown(Color color) const;
};

/// Where a widget shows.
struct Placement {
    Rect rect;
    /// From the space of `rect`.
    Transform toPixels;
};

class CanvasElement : public Component {
public:
    /// Throws when the node is not a widget.
    RectTransform& widget() const;

    /// Changes the state of this node and everything below it.
    virtual void Affect(CanvasState&, const Placement&, CanvasPass) {}
    virtual void Draw(Batch&, const CanvasState&, const Placement&) {}
    /// Whether the pointer stops here when it is at that point of the node's space.
    virtual bool Catches(Vec2 /*point*/, const Rect& /*rect*/) { return false; }

protected:
    void OnLoaded() override;
};

/// An element that draws in a colour.
class Graphic : public CanvasElement {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Whether it catches the pointer, which it does even when its colour is clear.
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool catches) { _raycastTarget = catches; }

    /// A texture whose alpha multiplies what the graphic draws, read where the graphic reads its own texture: so it
    /// lies exactly over an image of a plain colour, or of a sprite that is a whole texture. Null for none.
    const std::shared_ptr<Texture>& alphaTexture() const { return _alphaTexture; }
    void SetAlphaTexture(std::shared_ptr<Texture> texture);
    /// What it is drawn with; null for the ordinary material.
    const Material* material() const { return _material.get(); }

    void Describe(Fields& fields) override;

protected:
    /// A hard shadow: the same shape drawn first, this far away.
    bool hasShadow() const { return _shadowColor.a > 0 && _shadowOffset != Vec2(); }
    Placement ShadowOf(const Placement& placement) const;
    Color ShadowColor(const CanvasState& state) const;

private:
    Color _color;
    Vec2 _shadowOffset;
    Color _shadowColor = Color::Clear();
    bool _raycastTarget = true;
    std::shared_ptr<Texture> _alphaTexture;
    std::shared_ptr<Material> _material;
};

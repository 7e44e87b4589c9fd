/*
 * Holds what canvas elements share: the lookup of their widget, the colours they show, their alpha
 * textures and their shadows. A graphic with an alpha texture owns a material, while the shader
 * behind it is common to all such graphics. DrawCanvasItems puts that material on the batch around
 * the graphic's Draw.
 */
#include "engine/ui/canvas_element.h"

#include "engine/data/fields.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/ui/rect_transform.h"

namespace {

constexpr const char* ALPHA_TEXTURE_SHADER = R"(uniform sampler2D _AlphaTex;
void main() { fragColor = texture(_MainTex, uv, -0.5) * tint * texture(_AlphaTex, uv).a; })";

/// One program serves every graphic with an alpha texture, for as long as there is one.
std::shared_ptr<const Shader> AlphaTextureShader() {
    static std::weak_ptr<const Shader> shared;
    std::shared_ptr<const Shader> shader = shared.lock();
    // The strong pointer is assigned first; the weak one alone would let the new shader go at
    // once.
    if (!shader) shared = shader = std::make_shared<Shader>("the alpha texture shader", ALPHA_TEXTURE_SHADER);
    return shader;
}

}  // namespace

Color CanvasState::Shown(Color color) const {
    constexpr float PALING = 0.25f;
    // Pure red has a brightness of 0.3, which a quarter of the way to white makes 0.475. The tint
    // is applied after the greying, so it is not washed out itself.
    const float grey = Lerp(0.3f * color.r + 0.59f * color.g + 0.11f * color.b, 1.f, PALING);
    return Lerp(color, Color{grey, grey, grey, color.a}, dullness) * tint;
}

RectTransform& CanvasElement::widget() const {
    auto* widget = GetComponent<RectTransform>();
    if (!widget) throw DataError(description() + " needs a <Widget>, not a <Node>");
    return *widget;
}

// Called for its exception, so that a missing widget is reported on loading rather than on first
// use.
void CanvasElement::OnLoaded() { widget(); }

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("alpha", _color.a);
    fields("shadow", _shadowOffset);
    fields("shadowColor", _shadowColor);
    fields("raycastTarget", _raycastTarget);
}

void Graphic::SetAlphaTexture(std::shared_ptr<Texture> texture) {
    _alphaTexture = std::move(texture);
    // Dropped before the null check, so that clearing the texture brings back the ordinary
    // material.
    _material.reset();
    if (!_alphaTexture) return;
    _material = std::make_shared<Material>(AlphaTextureShader());
    _material->SetTexture("_AlphaTex", _alphaTexture);
}

Placement Graphic::ShadowOf(const Placement& placement) const {
    // Multiplied on the right, the offset is in the widget's own space and turns and scales with
    // it.
    return {placement.rect, placement.toPixels * Transform{.origin = {_shadowOffset, 0}}};
}

Color Graphic::ShadowColor(const CanvasState& state) const {
    // It fades faster than its shape, through which it would otherwise show.
    const float alpha = _color.a * state.tint.a;
    // At half opacity the shadow keeps a quarter of its own alpha.
    return _shadowColor.WithAlpha(_shadowColor.a * alpha * alpha);
}

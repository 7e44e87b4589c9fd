/*
 * Feeds the current tint and saturation into shader materials. The base class makes one material
 * on first use, keeps it, and has the derived class write its values on each PrepareMaterial call.
 */
#include "map/camera/screen_effects.h"

#include "engine/data/fields.h"
#include "engine/render/material.h"

void ShaderEffect::Describe(Fields& fields) { fields("shader", _shader); }

const Material* ShaderEffect::PrepareMaterial() {
    if (!_shader) return nullptr;
    if (!_material) _material = std::make_shared<Material>(_shader);
    SetValues(*_material);
    return _material.get();
}

void PhotoshopColorEffect::Describe(Fields& fields) {
    ShaderEffect::Describe(fields);
    fields("color", _color);
}

void PhotoshopColorEffect::SetValues(Material& material) const { material.SetColor("_Color", _color); }

void DesaturationEffect::Describe(Fields& fields) {
    ShaderEffect::Describe(fields);
    fields("saturation", _saturation);
}

// The shader gets the opposite measure: a saturation of 0.25 is passed as 0.75.
void DesaturationEffect::SetValues(Material& material) const { material.SetFloat("_Saturation", 1 - _saturation); }

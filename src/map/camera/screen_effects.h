/// The two full-screen effects with which a crisis colours the map.
#pragma once

#include "engine/render/screen_effect.h"
#include "engine/render/shader.h"
#include "engine/util/math.h"

/// An effect whose shader is set in the scene. Without one it does nothing.
class ShaderEffect : public ScreenEffect {
public:
    const Material* PrepareMaterial() final;
    void Describe(Fields& fields) override;

protected:
    virtual void SetValues(Material& material) const = 0;

private:
    ShaderPtr _shader;
    std::shared_ptr<Material> _material;
};

/// Lays a colour over the picture, as strongly as its alpha says.
class PhotoshopColorEffect : public ShaderEffect {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Describe(Fields& fields) override;

private:
    void SetValues(Material& material) const override;

    Color _color = Color::Clear();
};

class DesaturationEffect : public ShaderEffect {
public:
    /// 1 is full colour and 0 grey.
    float saturation() const { return _saturation; }
    void SetSaturation(float saturation) { _saturation = saturation; }

    void Describe(Fields& fields) override;

private:
    void SetValues(Material& material) const override;

    float _saturation = 1;
};

/// A shader with values for its uniforms. Things drawn with the same material and texture can share a draw call.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/util/math.h"

class Shader;
class Texture;

class Material {
public:
    using Vector = std::array<float, 4>;

    explicit Material(std::shared_ptr<const Shader> shader);

    const Shader& shader() const { return *_shader; }

    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    void SetVector(const std::string& name, Vector value) { _vectors[name] = value; }
    void SetColor(const std::string& name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
    /// For further textures; "_MainTex" is always the one being drawn.
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture) { _textures[name] = std::move(texture); }

    /// Makes the shader current with these values. False if the shader is broken.
    bool Use() const;

private:
    std::shared_ptr<const Shader> _shader;
    std::map<std::string, float> _floats;
    std::map<std::string, Vector> _vectors;
    std::map<std::string, std::shared_ptr<Texture>> _textures;
};

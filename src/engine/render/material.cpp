/*
 * Checks that a material has a shader, then makes that shader current and loads the stored values
 * into its uniforms.
 */
#include "engine/render/material.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

Material::Material(std::shared_ptr<const Shader> shader) : _shader(std::move(shader)) {
    if (!_shader) throw std::invalid_argument("A material needs a shader");
}

bool Material::Use() const {
    // The program must be current before any glUniform call, which would otherwise change another
    // one.
    if (!_shader->Use()) return false;
    for (const auto& [name, value] : _floats) glUniform1f(_shader->UniformLocation(name), value);
    for (const auto& [name, value] : _vectors) glUniform4fv(_shader->UniformLocation(name), 1, value.data());
    int unit = 0;
    for (const auto& [name, texture] : _textures) {
        if (!texture) continue;
        // Counting starts at unit 1, leaving unit 0 to the main texture.
        glActiveTexture(GL_TEXTURE0 + ++unit);
        texture->Bind();
        glUniform1i(_shader->UniformLocation(name), unit);
    }
    // Gpu::Draw binds the main texture next without choosing a unit, so unit 0 must be active
    // again.
    glActiveTexture(GL_TEXTURE0);
    return true;
}

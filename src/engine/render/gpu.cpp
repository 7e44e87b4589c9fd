/*
 * Turns drawing requests into GL calls, using one shared vertex array and one streamed vertex
 * buffer. SetTarget comes first, because the scissor and the pixel-to-clip scale both depend on
 * the size and row order it stores. Colours are blended as premultiplied by their alpha.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/shader.h"

namespace {

// The bias picks the sharper of two mipmaps, so that a shrunken picture is never blown up again.
constexpr const char* ORDINARY_SHADER = "void main() { fragColor = texture(_MainTex, uv, -0.5) * tint; }";

}  // namespace

Gpu::Gpu()
    : _ordinary(std::make_shared<Shader>("the ordinary shader", ORDINARY_SHADER)),
      _white(Bitmap(1, 1, {255, 255, 255, 255})) {}

void Gpu::SetTarget(RenderTexture* target, Vec2 size) {
    _size = size;
    // A texture is drawn upside down, so that it ends up like every other: with its top row first.
    _topRowFirst = target != nullptr;
    if (target) {
        target->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
    // The source factor is one because colours arrive already multiplied by alpha; GL_SRC_ALPHA
    // here would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Gpu::SetScissor(int left, int bottom, int right, int top) const {
    const int width = static_cast<int>(_size.x);
    const int height = static_cast<int>(_size.y);
    // A rectangle covering the whole target cuts nothing off, so the test is switched off.
    if (left <= 0 && bottom <= 0 && right >= width && top >= height) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // In a flipped target the rows count from the other end: at height 100, a bottom of 10 and a
    // top of 30 start at row 70, still 20 rows high.
    glScissor(left, _topRowFirst ? height - top : bottom, right - left, top - bottom);
}

void Gpu::Clear(Color color) const {
    // Premultiplied like all else: red at alpha 0.5 clears to (0.5, 0, 0, 0.5). The clear keeps to
    // the current scissor.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Draw(std::span<const Vertex> vertices, Texture* texture, const Material* material, bool blend) {
    if (!material) material = &_ordinary;
    if (!material->Use()) return;
    // Clip space is 2 units across, hence 2 / size; the minus sign does the flip for textures.
    // This has to follow Use, since glUniform writes to the current program.
    glUniform2f(material->shader().UniformLocation("_PixelToClip"), 2 / _size.x, (_topRowFirst ? -2 : 2) / _size.y);
    (texture ? *texture : _white).Bind();
    (blend ? glEnable : glDisable)(GL_BLEND);
    BindVertexBuffer();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++_drawCalls;
}

void Gpu::BindVertexBuffer() {
    // Reads as empty after a context change, which brings both objects back. Otherwise Draw relies
    // on them still being bound from the time they were made.
    if (_vertexArray) return;
    _vertexArray.Create();
    _vertexBuffer.Create();
    glBindVertexArray(_vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.id());
    // Position and uv travel together as one attribute of four floats; the colour's bytes are
    // normalised from 0..255 to 0..1.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
}

void Gpu::Finish() {
    // Unlike glFinish, reading a pixel makes every driver wait.
    Pixel pixel;
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
}

std::string Gpu::DeviceName() {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

int Gpu::MaxTextureSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

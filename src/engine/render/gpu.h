/// The GL objects that all drawing shares, and the few operations that a Batch is turned into.
#pragma once

#include <span>
#include <string>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/util/math.h"

class Gpu {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    Gpu();

    /// No target means the window.
    void SetTarget(RenderTexture* target, Vec2 size);
    /// In whole pixels from the bottom left.
    void SetScissor(int left, int bottom, int right, int top) const;
    void Clear(Color color) const;
    void Draw(std::span<const Vertex> vertices, Texture* texture, const Material* material, bool blend);
    /// Returns when everything asked of GL has been drawn.
    static void Finish();

    static std::string DeviceName();
    static int MaxTextureSize();

    /// Counts up for ever.
    long drawCalls() const { return _drawCalls; }

private:
    void BindVertexBuffer();

    Material _ordinary;
    Texture _white;
    GlObject _vertexArray{GlObject::Kind::VertexArray};
    GlObject _vertexBuffer{GlObject::Kind::Buffer};
    Vec2 _size;
    bool _topRowFirst = false;
    long _drawCalls = 0;
};

/// Collects triangles for one target and draws them in as few calls as it can. The picture is that of drawing in the
/// order given, but a shape may join an earlier call if nothing drawn in between touches it.
///
/// Positions are the target's pixels from the bottom left; uv (0, 0) is a texture's top left; colours have straight
/// alpha. Textures and materials are borrowed until the next Flush(). No texture means a plain colour.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gpu.h"
#include "engine/util/math.h"

class Material;
class RenderTexture;
class Sprite;
class Texture;

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

class Batch {
public:
    /// Anticlockwise from the bottom left.
    using Corners = std::array<Vec2, 4>;

    /// No target means the window. Nothing is drawn outside the viewport.
    Batch(Gpu& gpu, RenderTexture* target, Vec2 size, Rect viewport);

    Vec2 size() const { return _size; }
    const Rect& viewport() const { return _viewport; }

    const std::optional<Rect>& clip() const { return _clip; }
    void SetClip(std::optional<Rect> clip);
    /// None is the ordinary material, which multiplies the texture by the colour.
    void SetMaterial(const Material* material) { _material = material; }

    /// `uv` starts at the quad's top left corner.
    void Quad(Texture* texture, const Corners& corners, Rect uv, Color color);
    /// Three vertices to a triangle.
    void Triangles(Texture* texture, std::span<const Vertex> vertices);
    /// The transform leads from the sprite's pixels, with the pivot at the origin, to the target's.
    void DrawSprite(const Sprite& sprite, const Transform& transform, Color color);

    /// Replaces the viewport's pixels with the texture's, as the material makes them.
    void Copy(Texture& texture, const Material& material);
    /// Fills the viewport with the colour and the rest of the target with black, dropping what is queued.
    void Clear(Color color);
    void Flush();

private:
    struct Box {
        float left, bottom, right, top;

        static Box Of(const Rect& rect);
        bool Touches(const Box& other) const;
        bool Contains(const Box& other) const;
        Box Joined(const Box& other) const;
        float Area() const { return (right - left) * (top - bottom); }
        bool operator==(const Box&) const = default;
    };

    struct State {
        Texture* texture;
        const Material* material;
        Box scissor;
        bool blend;

        bool operator==(const State&) const = default;
    };

    /// One draw call, and roughly where it paints.
    struct Call {
        State state;
        std::vector<Gpu::Vertex> vertices;
        std::vector<Box> footprint;

        void Cover(const Box& box);
        bool Touches(const Box& box) const;
    };

    void AddQuad(Texture* texture, const Corners& corners, Rect uv, Color color, bool opaque);
    /// The call that a shape with these bounds belongs to, or null if it cannot be seen.
    Call* CallFor(Texture* texture, const Box& bounds, bool opaque);
    void SetScissor(const Box& box) const;

    Gpu& _gpu;
    RenderTexture* _target;
    Vec2 _size;
    Rect _viewport;
    std::optional<Rect> _clip;
    Box _visible;
    const Material* _material = nullptr;
    std::vector<Call> _calls;
};

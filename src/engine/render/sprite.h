/// A picture cut from a texture. Lengths are pixels at 720 lines, whichever atlas density is in use.
#pragma once

#include <memory>
#include <string>

#include "engine/util/math.h"

class Sprite;
class Texture;

/// As a field: the drawing's path under assets/art, without extension ("icons/funds").
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprite {
public:
    /// The rim that keeps its size when the sprite is stretched.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        bool operator==(const Border&) const = default;
    };

    /// The whole texture, with the pivot at its centre.
    explicit Sprite(std::shared_ptr<Texture> texture);

    static std::shared_ptr<Sprite> LoadResource(const std::string& name);
    /// Throws DataError when there is no such sprite.
    static SpritePtr Require(const std::string& name);

    const std::string& name() const { return _name; }
    Texture& texture() const { return *_texture; }

    /// As it was drawn, clear margins included.
    Vec2 size() const { return _size; }
    /// From the bottom left of size().
    Vec2 pivot() const { return _pivot; }
    /// The part that the texture holds, measured from the pivot. A sprite with a border is never trimmed.
    const Rect& bounds() const { return _bounds; }
    /// Where bounds() lies in the texture, starting at the top left corner of both.
    const Rect& uv() const { return _uv; }
    const Border& border() const { return _border; }
    bool opaque() const;

private:
    friend class SpriteLibrary;

    std::string _name;
    std::shared_ptr<Texture> _texture;
    Vec2 _size;
    Vec2 _pivot;
    Rect _bounds;
    Rect _uv{0, 0, 1, 1};
    Border _border;
    bool _opaque = false;
};

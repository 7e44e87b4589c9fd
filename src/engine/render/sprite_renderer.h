/// Draws a sprite with its pivot on the node. In data, <Sprite> is a node that has one.
#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

class SpriteRenderer : public Drawable {
public:
    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    bool flipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    /// Stretches any sprite to this many units; without it a sprite has its natural size.
    void SetSize(std::optional<Vec2> size) { _size = size; }
    /// The painted part of the sprite, in the node's space.
    Rect bounds() const;

    void Describe(Fields& fields) override;

protected:
    void OnDraw(Batch& batch, const Transform& localToPixels, Color color) override;

private:
    Transform SpriteToLocal() const;

    SpritePtr _sprite;
    std::optional<Vec2> _size;
    float _pixelsPerUnit = PIXELS_PER_UNIT;
    bool _flipX = false;
    bool _flipY = false;
};

/*
 * Maps a sprite's pixels to the node's units with one transform, which drawing and measuring
 * share.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/data/fields.h"
#include "engine/render/batch.h"

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", _sprite);
    fields("size", _size);
    fields("pixelsPerUnit", _pixelsPerUnit);
    fields("flipX", _flipX);
    fields("flipY", _flipY);
}

Rect SpriteRenderer::bounds() const { return _sprite ? SpriteToLocal().Bounds(_sprite->bounds()) : Rect(); }

// Needs a sprite, which both callers check first. A size of 4 for a sprite 200 pixels wide gives
// 0.02 units a pixel; a flip negates that, which mirrors about the pivot.
Transform SpriteRenderer::SpriteToLocal() const {
    const Vec2 scale =
        _size ? Vec2{_size->x / _sprite->size().x, _size->y / _sprite->size().y} : Vec2{1, 1} / _pixelsPerUnit;
    return {{_flipX ? -scale.x : scale.x, 0}, {0, _flipY ? -scale.y : scale.y}};
}

void SpriteRenderer::OnDraw(Batch& batch, const Transform& localToPixels, Color color) {
    if (_sprite) batch.DrawSprite(*_sprite, localToPixels * SpriteToLocal(), color);
}

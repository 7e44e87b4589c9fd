/*
 * Makes sprites from whole textures or by name, and turns a missing name into an error where a
 * sprite is required.
 */
#include "engine/render/sprite.h"

#include "engine/data/data_element.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

// A texture of 100 by 60 gets its pivot at (50, 30) and bounds from (-50, -30) to (50, 30).
Sprite::Sprite(std::shared_ptr<Texture> texture)
    : _texture(std::move(texture)),
      _size(_texture->size()),
      _pivot(_size / 2),
      _bounds(Rect::Between(-_pivot, _pivot)) {}

std::shared_ptr<Sprite> Sprite::LoadResource(const std::string& name) { return SpriteLibrary::Get().Create(name); }

SpritePtr Sprite::Require(const std::string& name) {
    SpritePtr sprite = Resources::Load<const Sprite>(name);
    if (!sprite) throw DataError("There is no sprite '" + name + "'");
    return sprite;
}

bool Sprite::opaque() const { return _opaque || _texture->opaque(); }

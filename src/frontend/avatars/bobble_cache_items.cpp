/*
 * Guards and hands out the render resources behind the two cached items. A palette can take on new
 * colours once its reference count is back to zero, whereas a picture keeps its record for life.
 * Dispose empties either one, and assigning it afterwards throws.
 */
#include "frontend/avatars/bobble_cache_items.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace Varnel {

Palette::Palette(uint16_t row, uint16_t column, const BobbleInfo& info, std::shared_ptr<Material> material)
    : Row(row), Column(column), m_material(std::move(material)) {
    // The count starts at zero, so the check in Reassign passes. The qualified name makes plain
    // that this class's version runs, as it must in a constructor.
    Palette::Reassign(info);
}

bool Palette::Equals(const BobbleInfo& info) const {
    return OutfitColor == info.OutfitColor1() && SkinTone == info.SkinTone() && HairColor == info.HairColor() &&
           AccessoryColor == info.AccessoryColor() && EyeColor == info.OutfitColor2();
}

void Palette::Reassign(const BobbleInfo& info) {
    RequireLive();
    // Holders still draw with this material, so the palette may not come to stand for other
    // colours under them.
    if (ReferenceCount() > 0) {
        throw std::logic_error("Trying to Reassign a Palette when there are still objects referencing it!");
    }
    OutfitColor = info.OutfitColor1();
    SkinTone = info.SkinTone();
    HairColor = info.HairColor();
    AccessoryColor = info.AccessoryColor();
    EyeColor = info.OutfitColor2();
}

void Palette::AssignToRenderer(SpriteRenderer& renderer) const {
    RequireLive();
    renderer.SetMaterial(m_material);
}

void Palette::RequireLive() const {
    if (!m_material) throw std::logic_error("Cannot use a disposed object: Palette");
}

// The sprite is built from the member, since the argument has been moved from by then. This relies
// on m_texture being declared before m_sprite.
BobbleTexture::BobbleTexture(const BobbleInfo& info, DrawingMode mode, std::shared_ptr<Texture> texture)
    : DrawMode(mode), m_info(info), m_texture(std::move(texture)), m_sprite(std::make_shared<Sprite>(m_texture)) {}

void BobbleTexture::Reassign(const BobbleInfo&) { throw std::logic_error("A flattened avatar cannot be reassigned"); }

void BobbleTexture::AssignTo(Image& image) const {
    RequireLive();
    image.SetSprite(m_sprite);
}

void BobbleTexture::AssignTo(Graphic& renderer) const {
    RequireLive();
    renderer.SetAlphaTexture(m_texture);
}

void BobbleTexture::Dispose() {
    m_sprite.reset();
    m_texture.reset();
}

void BobbleTexture::RequireLive() const {
    if (!m_texture) throw std::logic_error("Cannot use a disposed object: BobbleTexture");
}

}  // namespace Varnel

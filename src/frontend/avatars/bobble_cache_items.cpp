#include "frontend/avatars/bobble_cache_items.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace Varnel {

Palette::Palette(uint16_t row, const BobbleInfo& info, std::shared_ptr<Material> material)
    : Row(row), m_material(std::move(material)) {
    Palette::Reassign(info);
}

bool Palette::Equals(const BobbleInfo& info) const {
    return OutfitColor == info.OutfitColor1() && SkinTone == info.SkinTone() && HairColor == info.HairColor() &&
           AccessoryColor == info.AccessoryColor() && EyeColor == info.OutfitColor2();
}

void Palette::Reassign(const BobbleInfo& info) {
    RequireLive();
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

void BobbleTexture::Reassign(const BobbleInfo&) { throw std::logic_error("A flattened avatar cannot be reassigned"); }

void BobbleTexture::AssignTo(Image& image) const {
    if (!m_sprite) throw std::logic_error("Cannot use a disposed object: BobbleTexture");
    image.SetSprite(m_sprite);
}

}  // namespace Varnel

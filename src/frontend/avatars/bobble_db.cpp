/*
 * Loads the parts database and routes a property to the lookup of its kind. Describe fills the
 * asset lists from the data file, and a lookup is built from its list when first asked for.
 */
#include "frontend/avatars/bobble_db.h"

#include "engine/data/fields.h"
#include "frontend/avatars/not_implemented.h"

namespace Varnel {

std::shared_ptr<BobbleDb> BobbleDb::LoadResource(const std::string& path) { return LoadRecord<BobbleDb>(path); }

// For callers that know the property only at run time, so they get the untyped interface. Gender
// and body type are plain enums without assets and throw, as does Unassigned, through the default
// case.
const IBobbleLookup& BobbleDb::GetLookup(BobbleProperty property) const {
    switch (property) {
        case BobbleProperty::Head: return HeadData();
        case BobbleProperty::Hair: return HairData();
        case BobbleProperty::Face: return FaceData();
        case BobbleProperty::Accessory: return AccessoryData();
        case BobbleProperty::Outfit: return OutfitData();
        case BobbleProperty::OutfitColor1: return OutfitColor1Data();
        case BobbleProperty::OutfitColor2: return OutfitColor2Data();
        case BobbleProperty::SkinTone: return SkinToneData();
        case BobbleProperty::HairColor: return HairColorData();
        case BobbleProperty::AccessoryColor: return AccessoryColorData();
        case BobbleProperty::GenderIdentity:
        case BobbleProperty::BodyType:
            throw std::invalid_argument("BodyType and GenderIdentity do not use asset lookups!");
        default: throw NotImplemented(property);
    }
}

// Fills the assets alone. A lookup that has been built already is not rebuilt, so reading belongs
// before the first lookup.
void BobbleDb::Describe(Fields& fields) {
    fields("head", m_heads.assets);
    fields("hair", m_hairs.assets);
    fields("face", m_faces.assets);
    fields("accessory", m_accessories.assets);
    fields("outfit", m_outfits.assets);
    fields("outfitColor1", m_outfitColors1.assets);
    fields("outfitColor2", m_outfitColors2.assets);
    fields("skinTone", m_skinTones.assets);
    fields("hairColor", m_hairColors.assets);
    fields("accessoryColor", m_accessoryColors.assets);
}

}  // namespace Varnel

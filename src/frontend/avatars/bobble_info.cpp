/*
 * Turns an avatar record into its other forms: serialized text, data-file fields, a hash and a
 * readable summary. Codes lists the fields in one fixed order, and both equality and GetHashCode
 * are built on it, so equal records have equal hashes. FieldOf maps a property to its member and
 * serves reading and changing alike. A new field therefore has to be added to Codes, FieldOf,
 * Serialize and Describe together.
 */
#include "frontend/avatars/bobble_info.h"

#include "engine/data/fields.h"
#include "framework/serialization/serializer.h"
#include "frontend/avatars/not_implemented.h"

namespace Varnel {

// Compared by value, so a default-constructed record equals it too.
const BobbleInfo BobbleInfo::Null;

BobbleInfo::BobbleInfo(std::string_view serializedString) { LiskData::Serializer::Read(*this, serializedString); }

// The record is taken by value, so the caller's own stays as it was. FieldOf throws for gender and
// body type, which have the overloads below.
BobbleInfo BobbleInfo::Ammend(BobbleInfo src, BobbleProperty property, FNVHash hash) {
    src.*FieldOf(property) = hash;
    return src;
}

BobbleInfo BobbleInfo::Ammend(BobbleInfo src, Varnel::Gender gender) {
    src.m_gender = gender;
    return src;
}

BobbleInfo BobbleInfo::Ammend(BobbleInfo src, Varnel::BodyType bodyType) {
    src.m_bodyType = bodyType;
    return src;
}

// Returns a pointer to a member, not a value, so that one switch serves both GetPropertyHash,
// which reads through it, and Ammend, which writes.
FNVHash BobbleInfo::*BobbleInfo::FieldOf(BobbleProperty property) {
    switch (property) {
        case BobbleProperty::SkinTone: return &BobbleInfo::m_skinTone;
        case BobbleProperty::Outfit: return &BobbleInfo::m_outfit;
        case BobbleProperty::OutfitColor1: return &BobbleInfo::m_outfitColor1;
        case BobbleProperty::Head: return &BobbleInfo::m_head;
        case BobbleProperty::Face: return &BobbleInfo::m_face;
        case BobbleProperty::Hair: return &BobbleInfo::m_hair;
        case BobbleProperty::HairColor: return &BobbleInfo::m_hairColor;
        case BobbleProperty::OutfitColor2: return &BobbleInfo::m_outfitColor2;
        case BobbleProperty::Accessory: return &BobbleInfo::m_accessory;
        case BobbleProperty::AccessoryColor: return &BobbleInfo::m_accessoryColor;
        case BobbleProperty::GenderIdentity:
        case BobbleProperty::BodyType: throw std::invalid_argument("BodyType and GenderIdentity do not use FNVHash!");
        default: throw NotImplemented(property);
    }
}

// The order matters to the hash, though not to equality. The array's size has to grow with the
// fields.
std::array<int32_t, 12> BobbleInfo::Codes() const {
    return {static_cast<int32_t>(m_gender), static_cast<int32_t>(m_bodyType),
            m_outfit.GetHashCode(),         m_head.GetHashCode(),
            m_face.GetHashCode(),           m_hair.GetHashCode(),
            m_accessory.GetHashCode(),      m_skinTone.GetHashCode(),
            m_outfitColor1.GetHashCode(),   m_outfitColor2.GetHashCode(),
            m_hairColor.GetHashCode(),      m_accessoryColor.GetHashCode()};
}

int32_t BobbleInfo::GetHashCode() const {
    // Unsigned, because the products are meant to wrap and signed overflow is undefined. Each step
    // multiplies what came before, so position counts: codes 1 then 2 give a different hash from 2
    // then 1.
    uint32_t hash = 0x6FF58AD5;
    for (const int32_t code : Codes()) hash = hash * 0xA5555529 + static_cast<uint32_t>(code);
    return static_cast<int32_t>(hash);
}

// Names four parts only, so records that differ just in colours, outfit, gender or body type give
// the same text.
std::string BobbleInfo::ToString() const {
    return "Head: " + m_head.ToString() + "\nFace: " + m_face.ToString() + "\nHair: " + m_hair.ToString() +
           "\nAccessory: " + m_accessory.ToString();
}

void BobbleInfo::Serialize(LiskData::Serializer& serializer) {
    serializer.Enum("gender", m_gender);
    serializer.Enum("bodyType", m_bodyType);
    serializer.UInt32Proxy("outfit", m_outfit);
    serializer.UInt32Proxy("head", m_head);
    serializer.UInt32Proxy("face", m_face);
    serializer.UInt32Proxy("hair", m_hair);
    serializer.UInt32Proxy("accessory", m_accessory);
    serializer.UInt32Proxy("skinTone", m_skinTone);
    // Version 3 had other keys for two colours: "outfitColor" is read into the first outfit colour
    // and "eyeColor" into the second. The return keeps the current keys from being looked for in
    // such a record. Writing skips this branch, so an old record is saved in the current form.
    if (serializer.IsReading() && serializer.ObjectVersion() == 3) {
        serializer.UInt32Proxy("outfitColor", m_outfitColor1);
        serializer.UInt32Proxy("hairColor", m_hairColor);
        serializer.UInt32Proxy("accessoryColor", m_accessoryColor);
        serializer.UInt32Proxy("eyeColor", m_outfitColor2);
        return;
    }
    serializer.UInt32Proxy("outfitColor1", m_outfitColor1);
    serializer.UInt32Proxy("outfitColor2", m_outfitColor2);
    serializer.UInt32Proxy("hairColor", m_hairColor);
    serializer.UInt32Proxy("accessoryColor", m_accessoryColor);
}

void BobbleInfo::Describe(Fields& fields) {
    // The one optional field: a data file may leave gender out, while the others are required.
    fields("gender", m_gender);
    fields.Require("bodyType", m_bodyType);
    fields.Require("outfit", m_outfit);
    fields.Require("head", m_head);
    fields.Require("face", m_face);
    fields.Require("hair", m_hair);
    fields.Require("accessory", m_accessory);
    fields.Require("skinTone", m_skinTone);
    fields.Require("outfitColor1", m_outfitColor1);
    fields.Require("outfitColor2", m_outfitColor2);
    fields.Require("hairColor", m_hairColor);
    fields.Require("accessoryColor", m_accessoryColor);
}

}  // namespace Varnel

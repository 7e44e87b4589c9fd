/// The description of one avatar: a small value that is copied freely and is the key of the render caches.
#pragma once

#include <array>

#include "framework/macros/gender.h"
#include "framework/serialization/serialized_object.h"
#include "frontend/avatars/bobble_parts.h"

namespace Varnel {

enum class BobbleProperty : uint8_t {
    Unassigned = 0,
    GenderIdentity = 1,
    BodyType = 2,
    SkinTone = 3,
    Outfit = 4,
    OutfitColor1 = 5,
    Head = 6,
    Face = 7,
    Hair = 8,
    HairColor = 9,
    OutfitColor2 = 10,
    Accessory = 11,
    AccessoryColor = 12,
};

class BobbleInfo : public LiskData::ISerializedObject, public LiskData::ISerializedVersion {
public:
    /// Every field zero: no avatar.
    static const BobbleInfo Null;

    BobbleInfo() = default;
    /// Reads any of the serializer's text forms. What cannot be read is logged, and stays zero.
    explicit BobbleInfo(std::string_view serializedString);

    /// A copy with one field changed.
    static BobbleInfo Ammend(BobbleInfo src, BobbleProperty property, FNVHash hash);
    static BobbleInfo Ammend(BobbleInfo src, Varnel::Gender gender);
    static BobbleInfo Ammend(BobbleInfo src, Varnel::BodyType bodyType);

    Varnel::Gender Gender() const { return m_gender; }
    Varnel::BodyType BodyType() const { return m_bodyType; }
    FNVHash Outfit() const { return m_outfit; }
    FNVHash Head() const { return m_head; }
    FNVHash Face() const { return m_face; }
    FNVHash Hair() const { return m_hair; }
    FNVHash Accessory() const { return m_accessory; }
    FNVHash SkinTone() const { return m_skinTone; }
    FNVHash OutfitColor1() const { return m_outfitColor1; }
    FNVHash OutfitColor2() const { return m_outfitColor2; }
    FNVHash HairColor() const { return m_hairColor; }
    FNVHash AccessoryColor() const { return m_accessoryColor; }
    FNVHash GetPropertyHash(BobbleProperty property) const { return this->*FieldOf(property); }

    bool Equals(const BobbleInfo& other) const { return Codes() == other.Codes(); }
    bool operator==(const BobbleInfo& other) const { return Equals(other); }
    int32_t GetHashCode() const;
    std::string ToString() const;

    uint16_t Version() const override { return 4; }
    void Serialize(LiskData::Serializer& serializer) override;
    /// In data files, parts and colours are given by name.
    void Describe(Fields& fields);

private:
    static FNVHash BobbleInfo::*FieldOf(BobbleProperty property);
    std::array<int32_t, 12> Codes() const;

    Varnel::Gender m_gender = Varnel::Gender::Unassigned;
    Varnel::BodyType m_bodyType = Varnel::BodyType::Unassigned;
    FNVHash m_outfit;
    FNVHash m_head;
    FNVHash m_face;
    FNVHash m_hair;
    FNVHash m_accessory;
    FNVHash m_skinTone;
    FNVHash m_outfitColor1;
    FNVHash m_outfitColor2;
    FNVHash m_hairColor;
    FNVHash m_accessoryColor;
};

}  // namespace Varnel

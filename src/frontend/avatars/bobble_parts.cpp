/*
 * Reads the parts of an avatar from data and guards the ones that an outfit may lack. The Describe
 * of a hashed part runs its base's first and then adds its own fields. A body type passes through
 * PairFor to one of four pairs, whose Body and Mobility throw if that half was left out.
 */
#include "frontend/avatars/bobble_parts.h"

#include "engine/data/fields.h"
#include "frontend/avatars/not_implemented.h"

namespace Varnel {

void ParseField(const FieldText& field, BobbleAnchor& anchor) {
    const std::vector<float> numbers = field.Numbers(2, 4);
    // Three numbers lie within the accepted range but leave a point without its y.
    if (numbers.size() == 3) field.Fail("one point or two");
    // The back is read from the end of the list: "1,2" gives (1,2) twice, while "1,2 3,4" gives
    // (1,2) and (3,4).
    anchor = {Vec2{numbers[0], numbers[1]}, Vec2{numbers[numbers.size() - 2], numbers.back()}};
}

void ISpriteData::Describe(Fields& fields) {
    fields("front", m_spriteFront);
    fields("back", m_spriteBack);
    fields("offset", m_offsets);
}

// Both bases have a Describe, so without this one a call on a part that adds no fields, such as
// BobbleHairData, would be ambiguous.
void HashedSpriteData::Describe(Fields& fields) {
    HashedAsset::Describe(fields);
    ISpriteData::Describe(fields);
}

void BobbleHeadData::Describe(Fields& fields) {
    HashedSpriteData::Describe(fields);
    fields("faceAnchor", m_faceAnchor);
    fields("hairAnchor", m_hairAnchor);
}

void BobbleFaceData::Describe(Fields& fields) {
    HashedSpriteData::Describe(fields);
    fields("accessoryAnchor", m_accessoryAnchor);
    fields("philtrumAnchor", m_philtrumAnchor);
}

void BobbleAccessoryData::Describe(Fields& fields) {
    HashedSpriteData::Describe(fields);
    fields("anchorTo", m_anchorTo);
    fields("depth", m_depth);
}

void BobbleMobilityData::Describe(Fields& fields) {
    HashedSpriteData::Describe(fields);
    fields("hipAnchor", m_hipAnchor);
    fields("mobilityRAnchor", m_mobilityRAnchor);
    fields("mobilityLAnchor", m_mobilityLAnchor);
    fields("torsoAnchor", m_torsoAnchor);
}

void BobbleBodyData::Describe(Fields& fields) {
    fields("torso", m_torso);
    // ArmL and ArmR copy this on first use, to draw at depths 5 and 3 around the torso's 4. It
    // must be read before then, as the copies are not renewed.
    fields("arm", m_arm);
    fields("headAnchor", m_headAnchor);
    fields("armLAnchor", m_armLAnchor);
    fields("armRAnchor", m_armRAnchor);
}

const BobbleBodyData& BobbleOutfitData::BodyTypePair::Body() const {
    if (!m_bodyData) throw std::runtime_error("The outfit has no body for this body type");
    return *m_bodyData;
}

const BobbleMobilityData& BobbleOutfitData::BodyTypePair::Mobility() const {
    if (!m_mobilityData) throw std::runtime_error("The outfit has no mobility for this body type");
    return *m_mobilityData;
}

void BobbleOutfitData::BodyTypePair::Describe(Fields& fields) {
    fields("body", m_bodyData);
    fields("mobility", m_mobilityData);
}

const BobbleOutfitData::BodyTypePair& BobbleOutfitData::PairFor(BodyType type) const {
    switch (type) {
        case BodyType::Narrow: return m_narrow;
        case BodyType::Medium: return m_medium;
        case BodyType::Wide: return m_wide;
        case BodyType::Wheelchair: return m_wheelchair;
        // BodyType::Unassigned ends here too.
        default: throw NotImplemented(type);
    }
}

void BobbleOutfitData::Describe(Fields& fields) {
    HashedAsset::Describe(fields);
    fields("narrow", m_narrow);
    fields("medium", m_medium);
    fields("wide", m_wide);
    fields("wheelchair", m_wheelchair);
}

void BobbleGradient::Describe(Fields& fields) {
    HashedAsset::Describe(fields);
    fields.Require("gradient", m_gradient);
}

}  // namespace Varnel

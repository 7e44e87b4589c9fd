/*
 * Resolves a record into references to the database's parts, then into flat values for each view.
 * Every drawn part is paired with the anchor that its parent holds for that view. The palette is
 * taken on construction and given back by Dispose.
 */
#include "frontend/avatars/bobble_root_data.h"

#include "frontend/avatars/bobble_mgr.h"

namespace Varnel {

BobbleRootInfo::Part::Part(const ISpriteData& data, BobbleAnchor anchor, bool isForward)
    : Part(isForward ? data.SpriteFront() : data.SpriteBack(), anchor.For(isForward),
           isForward ? data.OffsetFront() : data.OffsetBack(), data.Depth()) {}

// AccessoryAnchor must stay declared before Accessory: members are initialized in order of
// declaration, and Accessory's initializer reads it.
BobbleRootInfo::BobbleRootInfo(const BobbleRootData& data, bool isFront)
    : HipAnchor(data.Mobility.HipAnchor().For(isFront)),
      Head(data.Head, data.Body.HeadAnchor(), isFront),
      Face(data.Face, data.Head.FaceAnchor(), isFront),
      Hair(data.Hair, data.Head.HairAnchor(), isFront),
      AccessoryAnchor(data.Accessory.AnchoredTo()),
      Accessory(data.Accessory,
                AccessoryAnchor == AccessoryAnchor::Philtrum ? data.Face.PhiltrumAnchor() : data.Face.AccessoryAnchor(),
                isFront),
      Torso(data.Body.Torso(), data.Mobility.TorsoAnchor(), isFront),
      ArmL(data.Body.ArmL(), data.Body.ArmLAnchor(), isFront),
      ArmR(data.Body.ArmR(), data.Body.ArmRAnchor(), isFront),
      MobilityL(data.Mobility, data.Mobility.MobilityLAnchor(), isFront),
      MobilityR(data.Mobility, data.Mobility.MobilityRAnchor(), isFront) {}

// The order of declaration matters here as well. The lookups need m_db, and Palette comes after
// them because a constructor that throws runs no destructor: an unknown part has to fail before
// there is a reference to give back.
BobbleRootData::BobbleRootData(std::shared_ptr<const BobbleDb> db, const BobbleInfo& info)
    : m_db(std::move(db)),
      Body(m_db->OutfitData()[info.Outfit()].GetBodyData(info.BodyType())),
      Mobility(m_db->OutfitData()[info.Outfit()].GetMobilityData(info.BodyType())),
      Head(m_db->HeadData()[info.Head()]),
      Face(m_db->FaceData()[info.Face()]),
      Hair(m_db->HairData()[info.Hair()]),
      Accessory(m_db->AccessoryData()[info.Accessory()]),
      Palette(&BobbleMgr::GetPalette(info)),
      Front(*this, true),
      Back(*this, false),
      UsesWheelchair(info.BodyType() == BodyType::Wheelchair) {}

// Palette is nulled as it is released, so the destructor does not release it again after an
// explicit call.
void BobbleRootData::Dispose() { BobbleMgr::ReleasePalette(std::exchange(Palette, nullptr)); }

}  // namespace Varnel

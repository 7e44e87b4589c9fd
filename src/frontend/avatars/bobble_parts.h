/// The pieces that an avatar is made of. Each carries the anchors of those that hang from it: the legs or wheelchair
/// place the torso, the body places the head and arms, the head the face and hair, and the face the accessory.
#pragma once

#include <optional>

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"
#include "frontend/avatars/hashed_asset.h"

namespace Varnel {

enum class BodyType : uint8_t { Unassigned = 0, Narrow = 1, Medium = 2, Wide = 3, Wheelchair = 4 };
enum class AccessoryAnchor : int32_t { Main = 0, Philtrum = 1 };

/// A position for the front view and another for the back view.
class BobbleAnchor {
public:
    static const BobbleAnchor Zero;

    constexpr BobbleAnchor() = default;
    constexpr BobbleAnchor(float x, float y) : BobbleAnchor({x, y}, {x, y}) {}
    constexpr BobbleAnchor(Vec2 front, Vec2 back) : m_front(front), m_back(back) {}

    Vec2 Front() const { return m_front; }
    Vec2 Back() const { return m_back; }
    Vec2 For(bool isFront) const { return isFront ? m_front : m_back; }

private:
    Vec2 m_front;
    Vec2 m_back;
};

inline constexpr BobbleAnchor BobbleAnchor::Zero;

/// "x,y" for both views, or "x,y x,y" for the front and the back.
void ParseField(const FieldText& field, BobbleAnchor& anchor);

/// A part's two pictures, either of which may be absent.
class ISpriteData {
public:
    const SpritePtr& SpriteFront() const { return m_spriteFront; }
    const SpritePtr& SpriteBack() const { return m_spriteBack; }
    Vec2 OffsetFront() const { return m_offsets.Front(); }
    Vec2 OffsetBack() const { return m_offsets.Back(); }
    /// Added to the avatar's base sorting order; higher is in front.
    virtual int Depth() const = 0;

    void Describe(Fields& fields);

protected:
    ~ISpriteData() = default;

private:
    SpritePtr m_spriteFront;
    SpritePtr m_spriteBack;
    BobbleAnchor m_offsets;
};

/// A part that has both a name and pictures.
class HashedSpriteData : public HashedAsset, public ISpriteData {
public:
    void Describe(Fields& fields);
};

class BobbleHeadData : public HashedSpriteData {
public:
    int Depth() const override { return 5; }
    BobbleAnchor FaceAnchor() const { return m_faceAnchor; }
    BobbleAnchor HairAnchor() const { return m_hairAnchor; }

    void Describe(Fields& fields);

private:
    BobbleAnchor m_faceAnchor;
    BobbleAnchor m_hairAnchor;
};

class BobbleFaceData : public HashedSpriteData {
public:
    int Depth() const override { return 7; }
    BobbleAnchor AccessoryAnchor() const { return m_accessoryAnchor; }
    BobbleAnchor PhiltrumAnchor() const { return m_philtrumAnchor; }

    void Describe(Fields& fields);

private:
    BobbleAnchor m_accessoryAnchor;
    BobbleAnchor m_philtrumAnchor;
};

class BobbleHairData : public HashedSpriteData {
public:
    int Depth() const override { return 8; }
};

class BobbleAccessoryData : public HashedSpriteData {
public:
    int Depth() const override { return m_depth; }
    AccessoryAnchor AnchoredTo() const { return m_anchorTo; }

    void Describe(Fields& fields);

private:
    AccessoryAnchor m_anchorTo = AccessoryAnchor::Main;
    int m_depth = 6;
};

/// One leg, drawn twice; for a wheelchair, only the anchors matter.
class BobbleMobilityData : public HashedSpriteData {
public:
    int Depth() const override { return 0; }
    BobbleAnchor HipAnchor() const { return m_hipAnchor; }
    BobbleAnchor MobilityLAnchor() const { return m_mobilityLAnchor; }
    BobbleAnchor MobilityRAnchor() const { return m_mobilityRAnchor; }
    BobbleAnchor TorsoAnchor() const { return m_torsoAnchor; }

    void Describe(Fields& fields);

private:
    BobbleAnchor m_hipAnchor;
    BobbleAnchor m_mobilityRAnchor;
    BobbleAnchor m_mobilityLAnchor;
    BobbleAnchor m_torsoAnchor;
};

/// A torso, and one arm that is drawn on both sides of it.
class BobbleBodyData {
public:
    struct SpriteData : ISpriteData {
        virtual ~SpriteData() = default;
        int Depth() const override { return 4; }
    };
    struct SpriteArmLeft final : SpriteData {
        explicit SpriteArmLeft(const SpriteData& arm) : SpriteData(arm) {}
        int Depth() const override { return 5; }
    };
    struct SpriteArmRight final : SpriteData {
        explicit SpriteArmRight(const SpriteData& arm) : SpriteData(arm) {}
        int Depth() const override { return 3; }
    };

    const ISpriteData& Torso() const { return m_torso; }
    const ISpriteData& ArmL() const { return m_armL ? *m_armL : m_armL.emplace(m_arm); }
    const ISpriteData& ArmR() const { return m_armR ? *m_armR : m_armR.emplace(m_arm); }
    BobbleAnchor HeadAnchor() const { return m_headAnchor; }
    BobbleAnchor ArmLAnchor() const { return m_armLAnchor; }
    BobbleAnchor ArmRAnchor() const { return m_armRAnchor; }

    void Describe(Fields& fields);

private:
    SpriteData m_torso;
    SpriteData m_arm;
    BobbleAnchor m_headAnchor;
    BobbleAnchor m_armLAnchor;
    BobbleAnchor m_armRAnchor;
    mutable std::optional<SpriteArmLeft> m_armL;
    mutable std::optional<SpriteArmRight> m_armR;
};

class BobbleOutfitData : public HashedAsset {
public:
    class BodyTypePair {
    public:
        /// Both throw when the outfit leaves this body type out.
        const BobbleBodyData& Body() const;
        const BobbleMobilityData& Mobility() const;

        void Describe(Fields& fields);

    private:
        std::optional<BobbleBodyData> m_bodyData;
        std::optional<BobbleMobilityData> m_mobilityData;
    };

    const BobbleBodyData& GetBodyData(BodyType type) const { return PairFor(type).Body(); }
    const BobbleMobilityData& GetMobilityData(BodyType type) const { return PairFor(type).Mobility(); }

    void Describe(Fields& fields);

private:
    const BodyTypePair& PairFor(BodyType type) const;

    BodyTypePair m_narrow;
    BodyTypePair m_medium;
    BodyTypePair m_wide;
    BodyTypePair m_wheelchair;
};

class BobbleGradient : public HashedAsset {
public:
    const ::Gradient& Gradient() const { return m_gradient; }

    void Describe(Fields& fields);

private:
    ::Gradient m_gradient;
};

}  // namespace Varnel

/// An avatar record resolved into the parts to draw, for the front view and for the back view.
#pragma once

#include "engine/util/object.h"
#include "frontend/avatars/bobble_db.h"

namespace Varnel {

class BobbleRootData;
class IPalette;

struct BobbleRootInfo {
    struct Part {
        Part(SpritePtr sprite, Vec2 anchor, Vec2 offset, int depth)
            : Sprite(std::move(sprite)), Anchor(anchor), Offset(offset), Depth(depth) {}
        Part(const ISpriteData& data, BobbleAnchor anchor, bool isForward);

        SpritePtr Sprite;
        Vec2 Anchor;  // In the anchor's parent.
        Vec2 Offset;  // Of the sprite from its anchor.
        int Depth;
    };

    BobbleRootInfo(const BobbleRootData& data, bool isFront);

    Vec2 HipAnchor;
    Part Head;
    Part Face;
    Part Hair;
    Varnel::AccessoryAnchor AccessoryAnchor;
    Part Accessory;
    Part Torso;
    Part ArmL;
    Part ArmR;
    Part MobilityL;
    Part MobilityR;
};

/// Holds a reference on its palette until it is disposed of or destroyed.
class BobbleRootData {
    const std::shared_ptr<const BobbleDb> m_db;  // Keeps the parts alive, should the manager go first.

public:
    /// Throws for an unknown hash or an unassigned body type, and then holds nothing.
    BobbleRootData(std::shared_ptr<const BobbleDb> db, const BobbleInfo& info);
    BobbleRootData(const BobbleRootData&) = delete;
    BobbleRootData& operator=(const BobbleRootData&) = delete;
    ~BobbleRootData() { Dispose(); }

    void Dispose();

    const BobbleBodyData& Body;
    const BobbleMobilityData& Mobility;
    const BobbleHeadData& Head;
    const BobbleFaceData& Face;
    const BobbleHairData& Hair;
    const BobbleAccessoryData& Accessory;
    Handle<IPalette> Palette;
    const BobbleRootInfo Front;
    const BobbleRootInfo Back;
    const bool UsesWheelchair;
};

}  // namespace Varnel

/// The rigs that show an avatar in the scene: trees of anchor nodes, each with a sprite under it.
#pragma once

#include "engine/scene/component.h"
#include "frontend/avatars/bobble_root_data.h"

class SpriteRenderer;

namespace Varnel {

/// What the whole figure and the lone head have in common.
class BobbleRig : public Component {
public:
    virtual void SetFromInfo(const BobbleInfo& info) = 0;
    virtual void Refresh() = 0;

    int BaseSortingOrder() const { return m_baseSortingOrder; }
    void SetBaseSortingOrder(int order);

    /// The art looks to the left; facing right mirrors it.
    void FaceLeft();
    void FaceRight();

    void Describe(Fields& fields) override;

protected:
    /// A part's sprite. The renderer's node hangs from its anchor, which is its parent.
    using Slot = Handle<SpriteRenderer>;

    void OnDestroy() override { m_rootData.reset(); }
    void LayOut(const Slot& slot, const BobbleRootInfo::Part& part) const;
    /// Face, accessory and hair.
    void LayOutFeatures(const BobbleRootInfo& view) const;

    Slot m_headRenderer;
    std::unique_ptr<BobbleRootData> m_rootData;

private:
    int m_baseSortingOrder = 0;
    Handle<Node> m_rootAnchor;
    Slot m_faceRenderer;
    Slot m_hairRenderer;
    Slot m_accessoryRenderer;
    Slot m_philtrumRenderer;
};

/// A whole figure, from the front or the back. It holds its palette only while it is enabled.
class Bobble : public BobbleRig {
public:
    /// Refuses BobbleInfo::Null.
    void SetFromInfo(const BobbleInfo& info) override;
    void Refresh() override;

    void FaceForward() { SetFacingForward(true); }
    void FaceBackward() { SetFacingForward(false); }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { m_rootData.reset(); }

private:
    void SetFacingForward(bool forward);

    Handle<Node> m_hipAnchor;
    Slot m_torsoRenderer;
    Slot m_armLRenderer;
    Slot m_armRRenderer;
    Slot m_mobilityLRenderer;
    Slot m_mobilityRRenderer;
    Handle<SpriteRenderer> m_wheelchairRenderer;
    Handle<SpriteRenderer> m_wheelRenderer;
    BobbleInfo m_info;
    bool m_isFacingForward = true;
};

/// A head alone, always from the front. It holds its palette until it is given another record.
class BobbleHead : public BobbleRig {
public:
    void SetFromInfo(const BobbleInfo& info) override;
    void Refresh() override;
};

}  // namespace Varnel

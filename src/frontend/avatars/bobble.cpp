/*
 * Dresses the nodes of an avatar rig from the root data that BobbleMgr supplies for a record.
 * SetFromInfo drops the old data and calls Refresh, which hands the parts of a view to LayOut, one
 * sprite slot at a time. Bobble keeps its record, so it can fetch the data again after being
 * disabled, while BobbleHead keeps only the data. The slots and nodes are filled by Describe,
 * which has to come before any layout.
 */
#include "frontend/avatars/bobble.h"

#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/avatars/bobble_mgr.h"

namespace Varnel {

namespace {

// Gives the parent node that positions a slot, and throws for a renderer at the top of a tree.
Node& AnchorOf(const SpriteRenderer& renderer) {
    Node* anchor = renderer.node().parent();
    if (!anchor) throw std::logic_error(renderer.description() + " has no anchor to hang from");
    return *anchor;
}

}  // namespace

void BobbleRig::Describe(Fields& fields) {
    fields("baseSortingOrder", m_baseSortingOrder);
    fields.Require("rootAnchor", m_rootAnchor);
    fields.Require("head", m_headRenderer);
    fields.Require("face", m_faceRenderer);
    fields.Require("hair", m_hairRenderer);
    fields.Require("accessory", m_accessoryRenderer);
    fields.Require("philtrum", m_philtrumRenderer);
}

void BobbleRig::SetBaseSortingOrder(int order) {
    m_baseSortingOrder = order;
    Refresh();
}

void BobbleRig::FaceLeft() { m_rootAnchor->SetLocalScale({1, 1, 1}); }

// A negative x scale mirrors whatever hangs below the root anchor, so no part has to be laid out
// again.
void BobbleRig::FaceRight() { m_rootAnchor->SetLocalScale({-1, 1, 1}); }

// Needs m_rootData, which supplies the palette. Depth is relative to the rig: with a base order of
// 100, a part of depth 3 is sorted at 103. The offset moves the sprite within its anchor, and the
// anchor moves within its own parent.
void BobbleRig::LayOut(const Slot& slot, const BobbleRootInfo::Part& part) const {
    slot->node().SetLocalPosition({part.Offset, 0});
    slot->SetSprite(part.Sprite);
    slot->SetSortingOrder(m_baseSortingOrder + part.Depth);
    m_rootData->Palette->AssignToRenderer(*slot);
    AnchorOf(*slot).SetLocalPosition({part.Anchor, 0});
}

void BobbleRig::LayOutFeatures(const BobbleRootInfo& view) const {
    // The accessory has two possible slots. Just one is laid out and enabled; the other keeps its
    // old sprite but is not drawn.
    const bool onPhiltrum = view.AccessoryAnchor == AccessoryAnchor::Philtrum;
    LayOut(m_faceRenderer, view.Face);
    LayOut(onPhiltrum ? m_philtrumRenderer : m_accessoryRenderer, view.Accessory);
    m_philtrumRenderer->SetEnabled(onPhiltrum);
    m_accessoryRenderer->SetEnabled(!onPhiltrum);
    LayOut(m_hairRenderer, view.Hair);
}

void Bobble::Describe(Fields& fields) {
    BobbleRig::Describe(fields);
    fields.Require("hipAnchor", m_hipAnchor);
    fields.Require("torso", m_torsoRenderer);
    fields.Require("armL", m_armLRenderer);
    fields.Require("armR", m_armRRenderer);
    fields.Require("mobilityL", m_mobilityLRenderer);
    fields.Require("mobilityR", m_mobilityRRenderer);
    fields.Require("wheelchair", m_wheelchairRenderer);
    fields.Require("wheel", m_wheelRenderer);
}

void Bobble::SetFromInfo(const BobbleInfo& info) {
    if (info == BobbleInfo::Null) throw std::invalid_argument("The argument 'info' cannot be null");
    m_info = info;
    // Without this, Refresh would find the previous record's data and lay that out again.
    m_rootData.reset();
    Refresh();
}

void Bobble::SetFacingForward(bool forward) {
    // The exchange stores the new direction and returns the old one, so asking for the current
    // direction costs no layout.
    if (std::exchange(m_isFacingForward, forward) != forward) Refresh();
}

void Bobble::Refresh() {
    // OnEnable can come before the first SetFromInfo, when there is nothing to show yet.
    if (m_info == BobbleInfo::Null) return;
    // Empty after a new record or after OnDisable; a mere turn reuses the data, which holds both
    // views.
    if (!m_rootData) m_rootData = BobbleMgr::GetDataFromInfo(m_info);

    const BobbleRootInfo& view = m_isFacingForward ? m_rootData->Front : m_rootData->Back;
    const bool seated = m_rootData->UsesWheelchair;
    m_hipAnchor->SetLocalPosition({view.HipAnchor, 0});
    LayOut(m_headRenderer, view.Head);
    LayOutFeatures(view);
    LayOut(m_torsoRenderer, view.Torso);
    LayOut(m_armLRenderer, view.ArmL);
    LayOut(m_armRRenderer, view.ArmR);
    // A seated figure leaves both mobility slots as they were, because their anchors are switched
    // off below.
    if (!seated) {
        LayOut(m_mobilityLRenderer, view.MobilityL);
        LayOut(m_mobilityRRenderer, view.MobilityR);
    }
    m_wheelchairRenderer->SetEnabled(seated);
    m_wheelRenderer->SetEnabled(seated);
    AnchorOf(*m_mobilityLRenderer).SetActive(!seated);
    AnchorOf(*m_mobilityRRenderer).SetActive(!seated);
}

void BobbleHead::SetFromInfo(const BobbleInfo& info) {
    // The old data goes first. If the request then throws, the head has no data, and Refresh does
    // nothing until a record succeeds.
    m_rootData.reset();
    m_rootData = BobbleMgr::GetDataFromInfo(info);
    Refresh();
}

void BobbleHead::Refresh() {
    if (!m_rootData) return;
    // Set directly and not through LayOut, so the head's own position, anchor and sorting order
    // stay as the scene has them.
    m_headRenderer->SetSprite(m_rootData->Front.Head.Sprite);
    m_rootData->Palette->AssignToRenderer(*m_headRenderer);
    LayOutFeatures(m_rootData->Front);
}

}  // namespace Varnel

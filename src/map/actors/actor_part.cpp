/*
 * Loads the parts of a character and poses, tints and sorts them. Loading records each sprite's
 * original order and the depth made from it, and later switches of the sorting method work from
 * that record alone. Poses reach a part through SetPose, which each kind answers with the limbs or
 * face it owns.
 */
#include "map/actors/actor_part.h"

#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float DEPTH_PER_ORDER = 0.001f;

}  // namespace

void ActorPart::Describe(Fields& fields) {
    fields.Require("id", _id);
    fields("gender", _gender);
    fields("facing", _facing);
    fields("skin", _skin);
}

// Not left to creation: a part is dressed and sorted in the pool, before it has ever been active.
void ActorPart::OnLoaded() {
    // The orders must be read before the sorting method is first applied, since sorting by depth
    // overwrites them with 0. An order of 5 is kept with a depth of 0.005.
    for (SpriteRenderer* sprite : node().GetComponentsInChildren<SpriteRenderer>()) {
        const int order = sprite->sortingOrder();
        _sprites.push_back({sprite, order, static_cast<float>(order) * DEPTH_PER_ORDER});
    }
    ApplySortingMethod();
}

void ActorPart::SetSortingMethod(SortingMethod method) {
    if (std::exchange(_method, method) != method) ApplySortingMethod();
}

void ActorPart::ApplySortingMethod() {
    const bool byDepth = _method == SortingMethod::ZDepth;
    const Layer layer = byDepth ? Layer() : Layer("UIResident");
    for (const SpriteData& data : _sprites) {
        Node& sprite = data.sprite->node();
        sprite.layer = layer;
        sprite.SetLocalPosition({sprite.localPosition().xy(), byDepth ? data.zDepth : 0});
        // With equal orders, depth alone decides what is in front.
        data.sprite->SetSortingOrder(byDepth ? 0 : data.sortingOrder);
    }
}

void ActorPart::SetSkinColor(Color color) {
    for (const auto& sprite : _skin) sprite->SetColor(color);
}

void ActorPartHead::Describe(Fields& fields) {
    ActorPart::Describe(fields);
    fields("color", _color);
    fields("face", _face);
    fields("moods", _moods);
}

void ActorPartHead::SetPose(const Pose& pose) {
    const auto mood = static_cast<size_t>(pose.mood);
    // A mood beyond the end of the list leaves the face as it was.
    if (_face && mood < _moods.size()) _face->SetSprite(_moods[mood]);
}

void ActorPartTorso::Describe(Fields& fields) {
    ActorPart::Describe(fields);
    fields("hasSkirt", _hasSkirt);
    fields.Require("nearArm", _nearArm);
    fields.Require("farArm", _farArm);
}

void ActorPartTorso::SetPose(const Pose& pose) {
    _nearArm->SetLocalRotation(pose.nearArm);
    // The far arm turns the opposite way: at 18 each, the arms stand at 18 and -18.
    _farArm->SetLocalRotation(-pose.farArm);
}

void ActorPartLegs::Describe(Fields& fields) {
    ActorPart::Describe(fields);
    fields("forSkirt", _forSkirt);
    fields.Require("nearLeg", _nearLeg);
    fields.Require("farLeg", _farLeg);
}

void ActorPartLegs::SetPose(const Pose& pose) {
    _nearLeg->SetLocalRotation(pose.stride);
    _farLeg->SetLocalRotation(-pose.stride);
}

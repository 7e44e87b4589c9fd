/*
 * Dresses a character's rig with parts and steers its animator through the integers "Facing" and
 * "Movement". A one-off animation or a vanishing leaves a completion owed, kept in `_currentAnim`
 * and `_onAnimationComplete`. It is settled when the animation's state ends, when the shrinking is
 * done or when the character is next enabled, unless CancelOwedAnimation drops it first. The rig
 * remembers the parts last mounted, although they can be taken off it again from outside.
 */
#include "map/actors/actor.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/tween.h"
#include "engine/util/log.h"
#include "framework/audio/sfx_cacher.h"
#include "framework/behaviours/state_listener.h"

void Actor::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("partMounts", _partMounts);
    fields("facing", _facing);
    fields("scaleCurve", _scaleCurve);
    fields("sfxCacher", _sfxCacher);
    if (fields.reading() && _partMounts.size() != PART_COUNT) fields.Fail("a rig has six part mounts");
}

// Not left to creation, which comes after a pooled character has been dressed for the first time.
void Actor::OnLoaded() {
    // MountParts refuses a rig whose mounts have children, so whatever the template carries there
    // has to be gone at once.
    for (const auto& mount : _partMounts) {
        for (Node* child : mount->children()) child->DestroyImmediate();
    }
}

void Actor::OnEnable() {
    SetFacing(_facing);
    PlayIdle();
    _animator->node().SetLocalScale(1);
    // Comes last, so that an animation started by the completion is not overwritten by the idle
    // one. If a vanishing was owed, this switches the character off again.
    CompleteOwedAnimation();
}

void Actor::SetFacing(Facing facing) {
    _facing = facing;
    _animator->SetInteger("Facing", static_cast<int>(facing));
}

ActorParts Actor::mountedParts() const {
    ActorParts mounted = _parts;
    // A part that was recycled, or that another rig has picked up since, is still in `_parts` but
    // no longer beneath this node.
    std::erase_if(mounted, [this](const ActorPart* part) { return !part || !part->node().IsUnder(node()); });
    return mounted;
}

void Actor::MountParts(const ActorParts& parts) {
    if (parts.size() < PART_COUNT || std::count(parts.begin(), parts.end(), nullptr) > 0) {
        return Log::Error("[Actor] Must provide 6 body part ids!");
    }
    // One occupied mount is enough to refuse. `_parts` then keeps its old content, by which
    // AssembleActor notices the failure.
    if (std::any_of(_partMounts.begin(), _partMounts.end(), [](Node* mount) { return mount->childCount() > 0; })) {
        return Log::Error("[Actor] Remove existing actor parts first before mounting new ones!");
    }
    _parts = parts;
    // Part i goes to mount i, so the parts must come in the order of the mounts.
    for (size_t i = 0; i < PART_COUNT; ++i) {
        Node& part = parts[i]->node();
        part.SetParent(_partMounts[i]);
        part.ResetLocalTransform();
        part.SetActive(true);
    }
}

void Actor::SetSortingLayer(SortingLayer layer) {
    // The side that is turned away is switched off, and has to match when the character turns round.
    for (auto* sprite : node().GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        sprite->SetSortingLayer(layer);
    }
}

void Actor::Play(Movement movement) { _animator->SetInteger("Movement", static_cast<int>(movement)); }

void Actor::PlayIdle() { Play(_idle == Idle::Player ? Movement::PlayerIdle : Movement::ResidentIdle); }

void Actor::PlayFulfilled(Action onComplete) {
    PlayOnce(Movement::Fulfilled, AnimationType::Fulfill, std::move(onComplete));
}

void Actor::PlayRejected(Action onComplete) {
    PlayOnce(Movement::Rejected, AnimationType::Reject, std::move(onComplete));
}

void Actor::PlayIgnored(Action onComplete) {
    PlayOnce(Movement::Ignored, AnimationType::Ignored, std::move(onComplete));
}

void Actor::PlayOnce(Movement movement, AnimationType type, Action onComplete) {
    if (!_animator->isInitialized()) return;
    // Drops an earlier completion without calling it. It has to come before the fields are set,
    // because it clears them.
    CancelOwedAnimation();
    _currentAnim = type;
    _onAnimationComplete = std::move(onComplete);
    _listener = &StateListener::Require(*_animator, EnumName(movement));
    _listener->onStateEnd.Add(this, &Actor::CompleteOwedAnimation);
    // The listener is already attached by now, so the end of the state cannot be missed.
    Play(movement);
}

void Actor::CancelOwedAnimation() {
    if (_listener) _listener->onStateEnd.Remove(this, &Actor::CompleteOwedAnimation);
    _listener = nullptr;
    _currentAnim = AnimationType::None;
    _onAnimationComplete = nullptr;
}

void Actor::CompleteOwedAnimation() {
    const bool wasVanishing = _currentAnim == AnimationType::Vanish;
    // Copied because the next step clears the field. Clearing before the call lets the completion
    // start another one-off animation without having it wiped afterwards.
    const Action onComplete = _onAnimationComplete;
    CancelOwedAnimation();
    // A vanishing raises only the event, so a callback from something played meanwhile is dropped.
    if (wasVanishing) {
        node().SetActive(false);
        onVanishComplete.Raise(*this);
    } else if (onComplete) {
        onComplete();
    }
}

void Actor::ScaleIn() { StartRoutine(Scale(0, 1, {})); }

void Actor::Vanish() {
    CancelOwedAnimation();
    _currentAnim = AnimationType::Vanish;
    // A character that is switched off cannot shrink. The vanishing stays owed and is completed
    // when it is next enabled.
    if (!node().activeInHierarchy()) return;
    StartRoutine(Scale(1, 0, [this] {
        _currentAnim = AnimationType::Vanish;  // Whatever has been played meanwhile.
        CompleteOwedAnimation();
    }));
}

Routine Actor::Scale(float from, float to, Action onComplete) {
    Node& body = _animator->node();
    // When shrinking from 1 to 0, a curve value of 0.25 gives a scale of 0.75.
    co_await Tween(0, 1, _scaleCurve.duration(),
                   [&](float progress) { body.SetLocalScale(Lerp(from, to, _scaleCurve.Evaluate(progress))); });
    // Sets the exact end, whatever value the curve finishes on.
    body.SetLocalScale(to);
    if (onComplete) onComplete();
}

void UIActor::OnEnable() {
    animator().SetSpeed(1);
    Actor::OnEnable();
}

void UIActor::OnStart() { SetSortingLayer(SortingLayer::UIActor); }

void UIActor::MountParts(const ActorParts& parts) {
    Actor::MountParts(parts);
    for (ActorPart* part : mountedParts()) part->SetSortingMethod(ActorPart::SortingMethod::SortingOrder);
    // Parts that are mounted after the first frame would otherwise be drawn beneath the rig's shadow.
    SetSortingLayer(SortingLayer::UIActor);
}

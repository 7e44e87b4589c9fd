/*
 * Counts taps that follow one another quickly and, at the fifth, swaps the neutral face for the
 * disappointed one. Taps still bob the figure while it is annoyed but are not counted, and the end
 * of a "Bobble" state, or enabling it again, calms it.
 */
#include "game_views/end_game/bobble_head.h"

#include "engine/data/fields.h"
#include "engine/scene/node.h"
#include "engine/util/time.h"
#include "framework/audio/sound_manager.h"
#include "framework/behaviours/pointer_listeners.h"
#include "framework/behaviours/state_listener.h"

namespace {

constexpr int TAPS_TO_ANNOY = 5;
/// A longer pause than this, in seconds, starts the count again.
constexpr float LONGEST_GAP = 1;

}  // namespace

void BobbleHead::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("faceNeutral", _faceNeutral);
    fields.Require("faceDisappointed", _faceDisappointed);
}

void BobbleHead::OnCreate() { node().AddComponent<PointerListeners>().onUp.Add(this, &BobbleHead::HandleTap); }

void BobbleHead::HandleTap() {
    if (!_isAngry) {
        // The gap is measured from the latest tap: five taps 0.9 s apart span 3.6 s and still
        // count.
        if (Time::time() - _tapResetTime > LONGEST_GAP) _tapCount = 0;
        _tapResetTime = Time::time();
        if (++_tapCount == TAPS_TO_ANNOY) SetAngry(true);
    }
    _animator->SetTrigger("Tap");
    SoundManager::PlaySFX("follower");
}

void BobbleHead::SetAngry(bool angry) {
    _isAngry = angry;
    _faceNeutral->SetActive(!angry);
    _faceDisappointed->SetActive(angry);
    _animator->SetBool("Annoyed", angry);

    auto& onBobbleEnd = StateListener::Require(*_animator, "Bobble").onStateEnd;
    // Dropped first, so that a repeated call cannot leave two listeners.
    onBobbleEnd.RemoveAll(this);
    if (angry) onBobbleEnd.Add(this, &BobbleHead::HandleAnimationEnd);
}

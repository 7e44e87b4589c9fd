#pragma once

#include "engine/animation/curve.h"
#include "framework/names.h"
#include "map/actors/actor_part.h"

class Animator;
class SFXCacher;
enum class SortingLayer;

/// A character: a rig that six body parts are mounted on, and the animations that it plays.
class Actor : public Component {
public:
    static constexpr size_t PART_COUNT = 6;

    /// Left and right are the character's own.
    enum class Facing { FrontLeft = 1, FrontRight, BackRight, BackLeft };
    enum class Idle { Player, Resident };

    Event<Actor&> onVanishComplete;

    /// Its node is the body, which is scaled in and out.
    Animator& animator() const { return *_animator; }
    SFXCacher* sfxCacher() const { return _sfxCacher; }

    Facing facing() const { return _facing; }
    void SetFacing(Facing facing);
    Idle idle() const { return _idle; }
    void SetIdle(Idle idle) { _idle = idle; }

    /// The parts last mounted, which may since have gone back to the pool. Empty before the first.
    const ActorParts& GetParts() const { return _parts; }
    /// Those of them that are still on this rig.
    ActorParts mountedParts() const;
    /// Mounts all six or, with an error, none.
    virtual void MountParts(const ActorParts& parts);
    void SetSortingLayer(SortingLayer layer);

    // While the character is switched off these do nothing, and a completion is never called.
    void PlayIdle();
    void PlayWalk() { Play(Movement::Walk); }
    void PlayCrisis() { Play(Movement::Crisis); }
    void PlayZombie() { Play(Movement::Zombie); }
    void PlayShiver() { Play(Movement::Shiver); }
    // One that is cut short by switching the character off completes when it is switched on again.
    void PlayFulfilled(Action onComplete);
    void PlayRejected(Action onComplete);
    void PlayIgnored(Action onComplete);

    void ScaleIn();
    /// Shrinks away, switches off and raises onVanishComplete.
    void Vanish();
    /// Drops the completion that is owed, which must not follow a pooled character into its next life.
    void CancelOwedAnimation();

    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;
    void OnEnable() override;

private:
    /// The values of the animator's "Movement". A one-off animation's listener bears the same name.
    enum class Movement { PlayerIdle, Walk, Crisis, Fulfilled, Ignored, Rejected, ResidentIdle, Zombie, Shiver };
    enum class AnimationType { None, Ignored, Vanish, Fulfill, Reject };

    void Play(Movement movement);
    void PlayOnce(Movement movement, AnimationType type, Action onComplete);
    void CompleteOwedAnimation();
    Routine Scale(float from, float to, Action onComplete);

    Handle<Animator> _animator;
    std::vector<Handle<Node>> _partMounts;
    Facing _facing = Facing::FrontRight;
    Curve _scaleCurve;
    Handle<SFXCacher> _sfxCacher;
    Idle _idle = Idle::Player;
    ActorParts _parts;
    AnimationType _currentAnim = AnimationType::None;
    Action _onAnimationComplete;
    Handle<StateListener> _listener;
};

/// A character inside a view.
class UIActor : public Actor {
public:
    void MountParts(const ActorParts& parts) override;

protected:
    void OnEnable() override;
    void OnStart() override;
};

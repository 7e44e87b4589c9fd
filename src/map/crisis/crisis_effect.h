/// Scenery that comes and goes with a crisis. Both kinds start active, so that they can hook the game's events, and
/// both stay off in an edition that does not allow such effects.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/game_types.h"

class Animator;

/// Animates in once when its crisis starts, and out when it ends.
class CrisisEffect : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void HandleCrisisChanged(std::optional<CrisisType> crisis);
    void HandleOff();

    Handle<Animator> _animator;
    CrisisType _crisis{};
    bool _isCrisis = false;
    bool _hasHandled = false;  // The entry has been played.
    bool _isExiting = false;
};

/// Is simply on during its crisis, or during any, or the reverse.
class EnableIfCrisis : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    void HandleContentLoaded();
    void HandleCrisis(std::optional<CrisisType> crisis);

    bool _invert = false;
    bool _anyCrisis = false;
    CrisisType _crisis{};
};

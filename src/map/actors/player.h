/*
 * Declares a walking character that can change its parts and keeps a sound loop in step with its
 * walking and pausing.
 */
#pragma once

#include "framework/audio/sound_interface.h"
#include "map/actors/map_actor.h"

/// The player's official on the map, whose footsteps are heard.
class Player : public MapActor {
public:
    void UpdateParts(std::string_view head, std::string_view torso, std::string_view legs);

    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateFootsteps();

    // Empty until OnStart creates the loop.
    std::optional<SoundInterface> _sfxWalking;
};

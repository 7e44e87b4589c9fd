/*
 * Adds a footstep loop to the walking character. One method decides whether it sounds, from the
 * path, the pause flag and the node's active state, and it is called after each change to any of
 * these by an event or override here.
 */
#include "map/actors/player.h"

#include "framework/audio/sound_manager.h"
#include "game/game.h"
#include "map/actors/actor_factory.h"

void Player::OnCreate() {
    SetIdle(Idle::Player);
    for (auto* event : {&onPathStarted, &onPathComplete, &onPathCanceled}) event->Add(this, &Player::UpdateFootsteps);
}

void Player::OnStart() {
    _sfxWalking = SoundManager::PlaySFXLoop("footsteps");
    UpdateFootsteps();
}

void Player::OnEnable() {
    MapActor::OnEnable();
    UpdateFootsteps();
}

void Player::OnDisable() { UpdateFootsteps(); }

// Sounds outlive the scene, and each new scene brings a player with a loop of its own.
void Player::OnDestroy() {
    if (_sfxWalking) _sfxWalking->Stop();
}

void Player::Pause() {
    MapActor::Pause();
    UpdateFootsteps();
}

void Player::Resume() {
    MapActor::Resume();
    UpdateFootsteps();
}

void Player::UpdateFootsteps() {
    // OnEnable can come before OnStart has created the loop.
    if (!_sfxWalking) return;
    if (path && !isPaused && node().activeInHierarchy()) {
        _sfxWalking->UnPause();
    } else {
        _sfxWalking->Pause();
    }
}

void Player::UpdateParts(std::string_view head, std::string_view torso, std::string_view legs) {
    ActorFactory& factory = Game::instance->actorFactory();
    // The old parts go back first, so that those worn again are free to be found.
    factory.RecycleActorParts(this);
    factory.AssembleActor(*this, head, torso, legs);
}

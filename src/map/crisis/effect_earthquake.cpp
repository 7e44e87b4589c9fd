/*
 * Repeats a tremor while the node is active: particles restart, the camera shakes and, from the
 * second tremor on, a sound plays. OnUpdate drives the timer; its completion starts Aftershock,
 * which sets the timer going again once the tremor is over.
 */
#include "map/crisis/effect_earthquake.h"

#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/util/time.h"
#include "framework/audio/sound_manager.h"
#include "map/camera/camera_controller.h"

void EffectEarthquake::Describe(Fields& fields) {
    fields("particles", _particles);
    fields("camController", _camController);
    fields.Require("quakeTime", _quakeTime);
    fields.Require("quakeDuration", _quakeDuration);
    fields.Require("quakeIntensity", _quakeIntensity);
    fields("quakeSmoothness", _quakeSmoothness);
}

void EffectEarthquake::OnCreate() {
    // A prefab cannot name the camera rig, which lies outside it.
    if (!_camController) _camController = World::Get().FindComponent<CameraController>(Search::IncludeInactive);
    _timer.onComplete.Add(this, &EffectEarthquake::HandleTimerComplete);
}

// The first tremor is silent: the start of the crisis has its own sound.
void EffectEarthquake::OnEnable() {
    // This timer starts along with the tremor, later ones after it: with a quakeTime of 10 and a
    // quakeDuration of 2, tremors begin at about 0, 10 and 22.
    StartCalm();
    Tremble();
}

void EffectEarthquake::OnUpdate() { _timer.Update(Time::deltaTime()); }

void EffectEarthquake::OnDisable() {
    _timer.Stop();
    // Otherwise an Aftershock still waiting could start the timer again after the stop.
    _quakeCR.Stop();
}

void EffectEarthquake::HandleTimerComplete() { _quakeCR.Replace(this, Aftershock()); }

Routine EffectEarthquake::Aftershock() {
    Tremble();
    SoundManager::PlaySFX("crisisEarthquake");
    co_await Seconds(_quakeDuration);
    StartCalm();
}

void EffectEarthquake::Tremble() {
    for (const auto& particles : _particles) {
        particles->Clear();
        particles->Play();
    }
    _camController->Shake(_quakeIntensity, _quakeDuration, _quakeSmoothness);
}

void EffectEarthquake::StartCalm() {
    _timer.Reset(_quakeTime, false);
    _timer.Start();
}

/*
 * Declares the earthquake component, whose timer measures the calm and whose routine handle holds
 * the aftershock in progress.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/toolkit/timer.h"

class CameraController;
class ParticleSystem;

/// Tremors, with calm between them, for as long as its node is active.
class EffectEarthquake : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void HandleTimerComplete();
    Routine Aftershock();
    void Tremble();
    void StartCalm();

    std::vector<Handle<ParticleSystem>> _particles;
    // If the scene leaves this empty, OnCreate looks the controller up.
    Handle<CameraController> _camController;
    float _quakeTime = 0;
    float _quakeDuration = 0;
    float _quakeIntensity = 0;
    int _quakeSmoothness = 1;
    // Advances only in OnUpdate, by the frame's delta time.
    Utils::Timer _timer;
    RoutineHandle _quakeCR;
};

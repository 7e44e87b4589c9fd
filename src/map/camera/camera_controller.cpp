/*
 * Drives the map's camera through five independent tweens: position, zoom, shake, colour and
 * saturation. The timed calls start a coroutine on the shared RoutineSurrogate and keep its
 * handle, so a new tween displaces only the one of its own kind. Each routine applies its values
 * over several frames and raises its completion event as its last act. Panning and shaking use
 * separate nodes, so neither overwrites the other.
 */
#include "map/camera/camera_controller.h"

#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/routines/tween.h"
#include "engine/util/time.h"
#include "framework/toolkit/util.h"
#include "map/camera/routine_surrogate.h"
#include "map/camera/screen_effects.h"

namespace {

/// How far each swing of a shake may stray from reversing the one before.
constexpr float SHAKE_SCATTER = 0.2f;

const Curve LINEAR{{{0, 0}, {1, 1}}};

void Restart(RoutineHandle& tween, Routine routine) { tween.Replace(&RoutineSurrogate::Get(), std::move(routine)); }

}  // namespace

void CameraController::Describe(Fields& fields) {
    fields.Require("camera", _camera);
    fields.Require("pan", _pan);
    fields.Require("shake", _shake);
    fields.Require("colorEffect", _colorEffect);
    fields.Require("desaturationEffect", _desaturationEffect);
}

// A colour shift may have been started before OnStart; switching the effect off regardless would
// hide it.
void CameraController::OnStart() { _colorEffect->SetEnabled(_colorCR.running()); }

// The tweens' host may outlive the rig.
void CameraController::OnDestroy() {
    for (RoutineHandle* tween : {&_moveCR, &_zoomCR, &_shakeCR, &_colorCR, &_saturationCR}) tween->Stop();
}

// Takes effect at once but does not stop a running move, whose next step would override it.
void CameraController::MoveTo(Vec3 position) { _pan->SetPosition(position); }

void CameraController::MoveTo(Vec3 position, const Curve& curve) {
    Restart(_moveCR, MoveRoutine(position, curve.duration(), curve));
}

void CameraController::MoveTo(Vec3 position, float duration) {
    Restart(_moveCR, MoveRoutine(position, duration, LINEAR));
}

// The curve is taken by value because the coroutine can outlive the caller's reference.
Routine CameraController::MoveRoutine(Vec3 target, float duration, Curve curve) {
    const Vec3 start = _pan->position();
    // Unclamped, so a curve may overshoot: from 0 to 10, a curve value of 1.1 gives 11.
    co_await Tween(0, 1, duration, [&](float t) { MoveTo(LerpUnclamped(start, target, curve.Evaluate(t))); });
    // Lands exactly on the target even if the curve does not end at 1.
    MoveTo(target);
    onMoveComplete.Raise(*this);
}

void CameraController::Zoom(float zoom) { _camera->SetOrthographicSize(zoom); }

void CameraController::Zoom(float zoom, const Curve& curve) {
    Restart(_zoomCR, ZoomRoutine(zoom, curve.duration(), curve));
}

void CameraController::Zoom(float zoom, float duration) { Restart(_zoomCR, ZoomRoutine(zoom, duration, LINEAR)); }

Routine CameraController::ZoomRoutine(float target, float duration, Curve curve) {
    const float start = _camera->orthographicSize();
    co_await Tween(0, 1, duration, [&](float t) { Zoom(LerpUnclamped(start, target, curve.Evaluate(t))); });
    Zoom(target);
    onZoomComplete.Raise(*this);
}

void CameraController::Shake(float intensity, float duration, int smoothness) {
    // At least one frame per swing: with 0 the inner loop would never wait, elapsed would stay at
    // 0 and a positive duration would never run out.
    Restart(_shakeCR, ShakeRoutine(intensity, duration, std::max(smoothness, 1)));
}

void CameraController::StopShake() {
    // Stopping the routine skips its own return to the centre, so that is done here.
    _shake->SetLocalPosition({});
    _shakeCR.Stop();
}

// In the rig's own space, so that a shake never holds back a move that runs beside it.
Routine CameraController::ShakeRoutine(float intensity, float duration, int smoothness) {
    Vec2 direction{1, 0};
    // The duration is checked between swings only, so a swing that has begun is finished even when
    // the time is up.
    for (float elapsed = 0; elapsed < duration;) {
        const Vec3 from = _shake->localPosition();
        const Vec3 to = from + Vec3(direction * intensity, 0);
        for (int step = 0; step < smoothness; ++step) {
            _shake->SetLocalPosition(Lerp(from, to, static_cast<float>(step) / static_cast<float>(smoothness)));
            elapsed += Time::deltaTime();
            co_await NextFrame();
        }
        const Vec2 stray = Utils::Util::Random2D();
        // After (1, 0) the next direction is (-1, 0) plus at most 0.2 times the random vector.
        direction = -direction + stray * Random::Range(0.f, SHAKE_SCATTER);
    }
    _shake->SetLocalPosition({});
    onShakeComplete.Raise(*this);
}

void CameraController::ShiftColor(Color endColor, float duration) {
    // Starts from the effect's present colour, so replacing a shift halfway causes no jump.
    ShiftColor(_colorEffect->color(), endColor, duration);
}

void CameraController::ShiftColor(Color startColor, Color endColor, float duration) {
    Restart(_colorCR, ColorRoutine(startColor, endColor, duration));
}

Routine CameraController::ColorRoutine(Color start, Color end, float duration) {
    _colorEffect->SetEnabled(true);
    co_await Tween(0, 1, duration, [&](float t) { _colorEffect->SetColor(Lerp(start, end, t)); });
    _colorEffect->SetColor(end);
    // An end colour with alpha 0 switches the effect off; with another alpha the tint stays on
    // after the tween.
    _colorEffect->SetEnabled(end.a != 0);
    onColorShiftComplete.Raise(*this);
}

void CameraController::ShiftSaturation(float endSaturation, float duration) {
    ShiftSaturation(_desaturationEffect->saturation(), endSaturation, duration);
}

void CameraController::ShiftSaturation(float startSaturation, float endSaturation, float duration) {
    Restart(_saturationCR, SaturationRoutine(startSaturation, endSaturation, duration));
}

Routine CameraController::SaturationRoutine(float start, float end, float duration) {
    _desaturationEffect->SetEnabled(true);
    co_await Tween(start, end, duration, [this](float saturation) { _desaturationEffect->SetSaturation(saturation); });
    _desaturationEffect->SetEnabled(end != 1);
    onSaturationComplete.Raise(*this);
}

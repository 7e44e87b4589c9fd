#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

class Camera;
class DesaturationEffect;
class PhotoshopColorEffect;

/// Moves, zooms, shakes, tints and desaturates the map's camera. A tween replaces the running one of its kind, which
/// then reports nothing. Tweens go on while the rig is switched off.
class CameraController : public Component {
public:
    Event<CameraController&> onMoveComplete;
    Event<CameraController&> onZoomComplete;
    Event<CameraController&> onShakeComplete;
    Event<CameraController&> onColorShiftComplete;
    Event<CameraController&> onSaturationComplete;

    // A curve lasts until its last key, and is sampled from 0 to 1 over that time.
    void MoveTo(Vec3 position);
    void MoveTo(Vec3 position, const Curve& curve);
    void MoveTo(Vec3 position, float duration);
    void Zoom(float zoom);
    void Zoom(float zoom, const Curve& curve);
    void Zoom(float zoom, float duration);

    /// `smoothness` is the number of frames that one swing takes.
    void Shake(float intensity, float duration, int smoothness);
    void StopShake();

    // An effect is switched off once it no longer changes the picture.
    void ShiftColor(Color endColor, float duration);
    void ShiftColor(Color startColor, Color endColor, float duration);
    void ShiftSaturation(float endSaturation, float duration);
    void ShiftSaturation(float startSaturation, float endSaturation, float duration);

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine MoveRoutine(Vec3 target, float duration, Curve curve);
    Routine ZoomRoutine(float target, float duration, Curve curve);
    Routine ShakeRoutine(float intensity, float duration, int smoothness);
    Routine ColorRoutine(Color start, Color end, float duration);
    Routine SaturationRoutine(float start, float end, float duration);

    Handle<Camera> _camera;
    Handle<Node> _pan;
    Handle<Node> _shake;
    Handle<PhotoshopColorEffect> _colorEffect;
    Handle<DesaturationEffect> _desaturationEffect;
    RoutineHandle _moveCR;
    RoutineHandle _zoomCR;
    RoutineHandle _shakeCR;
    RoutineHandle _colorCR;
    RoutineHandle _saturationCR;
};

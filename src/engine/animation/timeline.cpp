/*
 * Moves a single clip along with the frame time. Play rewinds it, then OnAnimate seeks ahead,
 * makes the calls that the step passed, and stops a clip that does not loop once it reaches its
 * end.
 */
#include "engine/animation/timeline.h"

#include "engine/animation/clip_player.h"
#include "engine/data/fields.h"
#include "engine/util/time.h"

Timeline::Timeline() = default;
Timeline::~Timeline() = default;

void Timeline::Describe(Fields& fields) {
    fields("playOnEnable", _playOnEnable);
    if (fields.reading()) _clip.Describe(fields);
}

void Timeline::OnLoaded() { _player = std::make_unique<ClipPlayer>(node(), std::vector<const Clip*>{&_clip}); }

void Timeline::OnEnable() {
    if (_playOnEnable) Play();
}

void Timeline::Play() {
    _playing = true;
    Seek(0);
    // MakeCalls leaves out its start time, so -1 lets calls at 0 through. This must follow Seek,
    // which sets the field to 0.
    _calledTime = -1;
}

void Timeline::Stop() {
    if (std::exchange(_playing, false)) onStopped.Raise();
}

void Timeline::Seek(float time) {
    _calledTime = _time = _clip.loop ? time : std::min(time, _clip.duration);
    _player->Pose(0, _clip.LocalTime(_time));
}

void Timeline::OnAnimate() {
    if (!_playing) return;
    // Seek overwrites _calledTime, so the start of the step is saved first.
    const float calledTime = _calledTime;
    Seek(_time + Time::deltaTime());
    _player->MakeCalls(0, calledTime, _time);
    if (!_clip.loop && _time >= _clip.duration) Stop();
}

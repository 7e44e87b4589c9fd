#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

class ClipPlayer;

/// One clip that code plays on demand. What it has driven stays as it left it.
class Timeline : public Component {
public:
    Timeline();
    ~Timeline() override;

    /// Raised when it reaches its end or is stopped, but not when it is switched off.
    Event<> onStopped;

    bool playing() const { return _playing; }
    float duration() const { return _clip.duration; }
    float time() const { return _time; }

    /// From the beginning.
    void Play();
    void Stop();
    /// Shows the clip at that time, skipping the calls on the way.
    void Seek(float time);

    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override { _playing = false; }

private:
    Clip _clip;
    std::unique_ptr<ClipPlayer> _player;
    float _time = 0;
    float _calledTime = 0;
    bool _playing = false;
    bool _playOnEnable = false;
};

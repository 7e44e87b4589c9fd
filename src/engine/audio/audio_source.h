#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class AudioClip;
class AudioMixer;
class Voice;

/// Plays one clip, and any number of one-shots beside it. It plays only while it is active and enabled, and keeps
/// real time whatever the time scale.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    /// Stops the clip that was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// From 0 to 1.
    float volume() const { return _volume; }
    void SetVolume(float volume);
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    /// Seconds into the clip. Set while stopped, it is where the next Play starts.
    float time() const;
    void SetTime(float seconds);

    /// Does nothing without a clip. A clip that is playing starts again.
    void Play();
    /// Plays a clip once, at this source's volume times the scale, and leaves the source's own clip alone.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    /// These three apply to the one-shots too.
    void Stop();
    void Pause();
    void UnPause();
    /// False while paused.
    bool isPlaying() const;

    void Describe(Fields& fields) override;

    /// Kept for whoever sets them. The county is small and flat, and everything in it is heard from the centre.
    float spatialBlend = 0;
    float dopplerLevel = 1;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    struct OneShot {
        std::unique_ptr<Voice> voice;
        float volumeScale;
    };

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixer> _mixer;
    std::string _group;
    std::unique_ptr<Voice> _voice;
    std::vector<OneShot> _oneShots;
    float _volume = 1;
    float _startTime = 0;
    bool _loop = false;
    bool _playOnEnable = false;
    bool _paused = false;
};

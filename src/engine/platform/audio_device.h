#pragma once

#include <memory>
#include <string>

/// One playing of a sound. It starts paused, and falls silent when destroyed.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void SetGain(float gain) = 0;
    virtual void SetLooping(bool looping) = 0;
    virtual void SetPaused(bool paused) = 0;

    /// Seconds from the start of the sound.
    virtual float position() const = 0;
    virtual bool finished() const = 0;
};

/// An MP3, Ogg or WAV file in the hands of a device, which decodes it no sooner than it has to.
class Sound {
public:
    virtual ~Sound() = default;

    /// In seconds. A browser knows it only once the sound has been played, and says 0 until then.
    virtual float length() const = 0;
    /// The voice may outlive the sound.
    virtual std::unique_ptr<Voice> CreateVoice(float startSeconds) const = 0;
};

/// A platform's sound output. Game code goes through `AudioSource`.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Throws if the bytes are not a sound.
    virtual std::unique_ptr<Sound> Open(std::string file) = 0;
    /// Called once a frame. Where no hardware keeps time, this is what makes sounds end when they should.
    virtual void Advance(float seconds) = 0;
};

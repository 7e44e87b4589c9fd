#pragma once

#include <memory>
#include <string>

#include "engine/routines/future.h"

class Sound;

/// An MP3, Ogg or WAV sound. It stays compressed in memory, so loading one is quick whatever its length.
class AudioClip {
public:
    /// A clip, or the reason why there is none.
    struct Download {
        std::shared_ptr<AudioClip> clip;
        std::string error;
    };

    /// Throws if the bytes are not a sound.
    AudioClip(std::string name, std::string file);
    ~AudioClip();

    /// The clip is named after the last part of its path.
    static std::shared_ptr<AudioClip> LoadResource(const std::string& path);
    /// Loads a file of the streaming folder, such as "VO/Welcome.mp3", in the background.
    static Future<Download> LoadStreaming(const std::string& path);

    /// In seconds.
    float length() const;
    const Sound& sound() const { return *_sound; }

    std::string name;

private:
    std::unique_ptr<Sound> _sound;
};

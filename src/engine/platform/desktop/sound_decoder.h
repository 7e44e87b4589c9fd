#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

/// Reads samples from an MP3, Ogg or WAV file in memory. An MP3 encoder's padding is left out, so loops are seamless.
class SoundDecoder {
public:
    struct Format {
        int rate = 0;
        int channels = 0;
        int64_t frames = 0;
    };

    /// Throws if the file is not a mono or stereo sound.
    explicit SoundDecoder(std::shared_ptr<const std::string> file);
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;
    ~SoundDecoder();

    const Format& format() const { return _format; }

    /// Fills the buffer with interleaved samples, and returns the part that was filled: nothing at the end.
    std::span<float> Read(std::span<float> buffer);
    void Seek(int64_t frame);

private:
    struct Cursor {
        std::shared_ptr<const std::string> file;
        int64_t offset = 0;
    };

    Cursor _cursor;
    Format _format;
    sf_private_tag* _handle = nullptr;
};

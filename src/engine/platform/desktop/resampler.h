#pragma once

#include <array>
#include <optional>

#include "engine/platform/desktop/sound_decoder.h"

/// Plays a decoder's sound as stereo at another sample rate. It carries its phase across blocks and laps, so a
/// loop neither drifts nor clicks.
class Resampler {
public:
    using Frame = std::array<float, 2>;

    Resampler(std::shared_ptr<const std::string> file, double startSeconds, int rate);

    /// Nothing once the sound has ended.
    std::optional<Frame> Next(bool looping);

private:
    std::optional<Frame> ReadFrame(bool looping);

    SoundDecoder _decoder;
    std::array<float, 2048> _block{};
    std::span<float> _unread;
    std::array<Frame, 4> _window{};  // The output lies between the middle two.
    double _step;
    double _phase = 3;
    size_t _framesPastEnd = 0;
};

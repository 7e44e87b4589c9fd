/*
 * Plays a decoded file at another sample rate. Next slides a window of four frames along the file
 * and interpolates between the middle two; ReadFrame feeds it from decoded blocks.
 */
#include "engine/platform/desktop/resampler.h"

#include <cmath>

namespace {

/// The Catmull-Rom curve through four samples, from b (t = 0) to c (t = 1).
float Interpolate(float a, float b, float c, float d, float t) {
    return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2;
}

}  // namespace

Resampler::Resampler(std::shared_ptr<const std::string> file, double startSeconds, int rate)
    : _decoder(std::move(file)), _step(static_cast<double>(_decoder.format().rate) / rate) {
    if (startSeconds > 0) _decoder.Seek(std::llround(startSeconds * _decoder.format().rate));
}

std::optional<Resampler::Frame> Resampler::Next(bool looping) {
    // Each output frame adds the step to the phase, and each whole unit shifts the window by one.
    // From 44100 to 48000 Hz the step is 0.91875.
    for (; _phase >= 1; _phase -= 1) {
        const std::optional<Frame> frame = ReadFrame(looping);
        // Silence fills the window until the count reaches 3: after two silent frames the last
        // real one is at b, and a third would push it out.
        if (!frame && ++_framesPastEnd >= _window.size() - 1) return std::nullopt;
        _window = {_window[1], _window[2], _window[3], frame.value_or(Frame{})};
    }
    const auto& [a, b, c, d] = _window;
    const auto t = static_cast<float>(_phase);
    _phase += _step;
    return Frame{Interpolate(a[0], b[0], c[0], d[0], t), Interpolate(a[1], b[1], c[1], d[1], t)};
}

std::optional<Resampler::Frame> Resampler::ReadFrame(bool looping) {
    if (_unread.empty()) _unread = _decoder.Read(_block);
    // Rewinds only once, so a file without sound ends instead of looping for ever.
    if (_unread.empty() && looping) {
        _decoder.Seek(0);
        _unread = _decoder.Read(_block);
    }
    if (_unread.empty()) return std::nullopt;
    const int channels = _decoder.format().channels;
    // With one channel both indices are 0, so mono plays on both sides.
    const Frame frame{_unread[0], _unread[channels - 1]};
    _unread = _unread.subspan(channels);
    return frame;
}

/*
 * Streams any number of voices into one stereo signal. Each voice adds itself to the mixer's list
 * and takes itself off again, so the mixer must outlive its voices and sounds. Time reaches the
 * voices by one of two routes: Mix, run by the speakers' callback or by Advance while recording,
 * decodes and adds samples, while Advance otherwise just moves positions with Skip. The list and
 * the voices' playing state are guarded by the mixer's mutex.
 */
#include "engine/platform/desktop/software_mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/platform/desktop/resampler.h"

namespace {

constexpr int BUFFER_FRAMES = 1024;
// At 44100 Hz, 0.02 s is 882 frames, so a change from silence to full gain is spread over 882
// steps.
constexpr float GAIN_STEP = 1 / (0.02f * SoftwareMixer::RATE);  // A sudden change of volume would click.

}  // namespace

class SoftwareMixer::StreamedVoice final : public Voice {
public:
    StreamedVoice(SoftwareMixer& mixer, std::shared_ptr<const std::string> file, double length, double start)
        : _mixer(mixer), _file(std::move(file)), _length(length), _position(std::clamp(start, 0.0, length)) {
        const std::scoped_lock lock(_mixer._mutex);
        _mixer._voices.push_back(this);
    }
    ~StreamedVoice() override {
        const std::scoped_lock lock(_mixer._mutex);
        std::erase(_mixer._voices, this);
    }

    void SetGain(float gain) override { Set(_targetGain, gain); }
    void SetLooping(bool looping) override { Set(_looping, looping); }
    void SetPaused(bool paused) override { Set(_paused, paused); }
    float position() const override { return static_cast<float>(Get(_position)); }
    bool finished() const override { return Get(_finished); }

    // Moves a voice on without decoding. Like AddTo, it runs with the mutex already held, so it
    // reads the fields directly: Get would lock the same non-recursive mutex again.
    void Skip(double seconds) {
        if (_paused || _finished) return;
        MovePosition(seconds);
        _finished = !_looping && _position >= _length;
    }

    void AddTo(std::span<float> output) {
        if (_paused || _finished) return;
        // Decoding starts with the first block mixed, from wherever Skip has brought the position
        // by then. The gain starts at its target, so a new voice does not fade in from the
        // default.
        if (!_resampler) {
            _resampler.emplace(_file, _position, RATE);
            _gain = _targetGain;
        }
        for (size_t i = 0; i < output.size(); i += CHANNELS) {
            const std::optional<Resampler::Frame> frame = _resampler->Next(_looping);
            _finished = !frame;
            // The rest of the block keeps what other voices have added to it.
            if (_finished) break;
            _gain += std::clamp(_targetGain - _gain, -GAIN_STEP, GAIN_STEP);
            output[i] += (*frame)[0] * _gain;
            output[i + 1] += (*frame)[1] * _gain;
        }
        // Counts the whole block even if the sound ended inside it; without looping, MovePosition
        // stops at the length. A block of 2048 samples is 1024 frames, about 0.023 s.
        MovePosition(static_cast<double>(output.size()) / (CHANNELS * RATE));
    }

private:
    template <class T>
    void Set(T& field, T value) {
        const std::scoped_lock lock(_mixer._mutex);
        field = value;
    }
    template <class T>
    T Get(const T& field) const {
        const std::scoped_lock lock(_mixer._mutex);
        return field;
    }

    void MovePosition(double seconds) {
        // In a loop of 3 s, 0.2 s on from 2.9 s is 0.1 s. The length is never zero, since
        // SoundDecoder refuses empty sounds.
        _position = _looping ? std::fmod(_position + seconds, _length) : std::min(_position + seconds, _length);
    }

    SoftwareMixer& _mixer;
    std::shared_ptr<const std::string> _file;
    std::optional<Resampler> _resampler;
    double _length;
    double _position;
    float _gain = 1;
    float _targetGain = 1;
    bool _looping = false;
    bool _paused = true;
    bool _finished = false;
};

class SoftwareMixer::FileSound final : public Sound {
public:
    FileSound(SoftwareMixer& mixer, std::string file)
        : _mixer(mixer), _file(std::make_shared<const std::string>(std::move(file))) {
        // This decoder lives just long enough to read the format. It throws on an unreadable file,
        // so Open fails at once and not when a voice first plays.
        const SoundDecoder::Format format = SoundDecoder(_file).format();
        _length = static_cast<double>(format.frames) / format.rate;
    }

    float length() const override { return static_cast<float>(_length); }
    std::unique_ptr<Voice> CreateVoice(float startSeconds) const override {
        // Voices share the file's bytes and keep them alive, even after the sound itself is gone.
        return std::make_unique<StreamedVoice>(_mixer, _file, _length, startSeconds);
    }

private:
    SoftwareMixer& _mixer;
    std::shared_ptr<const std::string> _file;
    double _length = 0;
};

SoftwareMixer::~SoftwareMixer() {
    if (!_speakers) return;
    // Closing the device ends its callbacks, which must happen before the mutex and the voice list
    // are destroyed.
    SDL_CloseAudioDevice(_speakers);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoftwareMixer::ConnectSpeakers() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec format{};
    format.freq = RATE;
    format.format = AUDIO_F32SYS;
    format.channels = CHANNELS;
    format.samples = BUFFER_FRAMES;
    format.userdata = this;
    format.callback = [](void* self, Uint8* bytes, int size) {
        static_cast<SoftwareMixer*>(self)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    // The count may be -1 when SDL cannot list the devices, and opening the default one is still
    // worth a try. Allowing no changes makes SDL convert, so Mix can rely on stereo floats at
    // RATE.
    if (SDL_GetNumAudioDevices(0) != 0) _speakers = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!_speakers) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused.
    SDL_PauseAudioDevice(_speakers, 0);
    return true;
}

void SoftwareMixer::StartRecording() {
    _isRecording = true;
    _recording.clear();
}

std::unique_ptr<Sound> SoftwareMixer::Open(std::string file) {
    return std::make_unique<FileSound>(*this, std::move(file));
}

void SoftwareMixer::Advance(float seconds) {
    // The callback is already moving the voices, and doing it here too would run them at double
    // speed.
    if (_speakers && SDL_GetAudioDeviceStatus(_speakers) == SDL_AUDIO_PLAYING) return;
    if (_isRecording) {
        // Rounds to whole frames before doubling, so left and right stay paired: 1/30 s is 1470
        // frames, or 2940 samples.
        const size_t count = std::lround(seconds * RATE) * CHANNELS;
        _recording.resize(_recording.size() + count);
        Mix(std::span(_recording).last(count));
        return;
    }
    const std::scoped_lock lock(_mutex);
    for (StreamedVoice* voice : _voices) voice->Skip(seconds);
}

void SoftwareMixer::Mix(std::span<float> output) {
    std::fill(output.begin(), output.end(), 0.0f);
    const std::scoped_lock lock(_mutex);
    for (StreamedVoice* voice : _voices) voice->AddTo(output);
    // Voices are summed unscaled, so loud ones together can pass full scale.
    for (float& sample : output) sample = std::clamp(sample, -1.0f, 1.0f);
}

#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/platform/audio_device.h"

/// Mixes voices into stereo, decoding each as it goes, so that a sound costs no more memory than its file.
/// Until it is connected to the speakers it is silent and runs on the game's clock.
class SoftwareMixer final : public AudioDevice {
public:
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    SoftwareMixer() = default;
    ~SoftwareMixer() override;

    /// False if the machine has no sound output.
    bool ConnectSpeakers();

    /// Keeps what a silent mixer would have played from now on, as interleaved samples.
    void StartRecording();
    const std::vector<float>& recording() const { return _recording; }

    std::unique_ptr<Sound> Open(std::string file) override;
    void Advance(float seconds) override;

private:
    class FileSound;
    class StreamedVoice;

    void Mix(std::span<float> output);

    std::mutex _mutex;  // The speakers call Mix from a thread of their own.
    std::vector<StreamedVoice*> _voices;
    uint32_t _speakers = 0;
    bool _isRecording = false;
    std::vector<float> _recording;
};

#pragma once

#include "engine/platform/audio_device.h"

/// Sound through web/src/audio.js. A browser decodes in the background, so a broken file shows only when it is played.
class WebAudio final : public AudioDevice {
public:
    std::unique_ptr<Sound> Open(std::string file) override;
    void Advance(float seconds) override;
};

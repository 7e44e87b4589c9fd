/*
 * Wraps the page's sound objects in the engine's Sound and Voice. Open yields a sound, which makes
 * voices that each forward their calls to a JavaScript object. No playback state is kept here.
 */
#include "engine/platform/web/web_audio.h"

#include "engine/platform/web/host.h"

using emscripten::val;

namespace {

class WebVoice final : public Voice {
public:
    explicit WebVoice(val voice) : _voice(std::move(voice)) {}
    // Destroying the handle only drops a reference, so the page is told explicitly that the voice
    // is finished with.
    ~WebVoice() override { _voice.call<void>("dispose"); }

    void SetGain(float gain) override { _voice.call<void>("setGain", gain); }
    void SetLooping(bool looping) override { _voice.call<void>("setLooping", looping); }
    void SetPaused(bool paused) override { _voice.call<void>("setPaused", paused); }
    float position() const override { return _voice["position"].as<float>(); }
    bool finished() const override { return _voice["finished"].as<bool>(); }

private:
    val _voice;
};

class WebSound final : public Sound {
public:
    explicit WebSound(val sound) : _sound(std::move(sound)) {}

    float length() const override { return _sound["length"].as<float>(); }
    // Each call asks the page for a new voice, so one sound can have several at once.
    std::unique_ptr<Voice> CreateVoice(float startSeconds) const override {
        return std::make_unique<WebVoice>(_sound.call<val>("createVoice", startSeconds));
    }

private:
    val _sound;
};

}  // namespace

std::unique_ptr<Sound> WebAudio::Open(std::string file) {
    // The view looks into a parameter that dies when this returns, so the page must copy the bytes
    // during the call.
    return std::make_unique<WebSound>(Host()["speakers"].call<val>("open", ViewOf(file)));
}

void WebAudio::Advance(float seconds) { Host()["speakers"].call<void>("advance", seconds); }

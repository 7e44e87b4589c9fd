/*
 * Turns the bytes of a sound file into a clip, either at once from the resources or later from the
 * streaming folder. Both ways end in the constructor, whose runtime_error LoadResource passes on
 * with the file's name, while LoadStreaming puts it in the result.
 */
#include "engine/audio/audio_clip.h"

#include "engine/platform/audio_device.h"
#include "engine/platform/network.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"

AudioClip::AudioClip(std::string name, std::string file)
    : name(std::move(name)), _sound(Platform::Get().audio().Open(std::move(file))) {}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::string& path) {
    // The first extension that exists wins; if its bytes are bad, the load throws and does not try
    // the next.
    for (const char* extension : {".mp3", ".ogg", ".wav"}) {
        std::optional<std::string> file = Resources::Get().ReadFile(path + extension);
        if (!file) continue;
        try {
            // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole
            // path.
            return std::make_shared<AudioClip>(path.substr(path.rfind('/') + 1), std::move(*file));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(path + extension + ": " + error.what());
        }
    }
    return nullptr;
}

Future<AudioClip::Download> AudioClip::LoadStreaming(const std::string& path) {
    Future<Download> future;
    Network::ReadStreamingAsset(path, &Network::Get(), [future, path](const HttpReply& reply) {
        if (!reply.ok()) return future.Resolve({.error = reply.error});
        try {
            // Here the name is the full path, extension included.
            future.Resolve({.clip = std::make_shared<AudioClip>(path, reply.body)});
        } catch (const std::runtime_error& error) {
            future.Resolve({.error = error.what()});
        }
    });
    return future;
}

float AudioClip::length() const { return _sound->length(); }

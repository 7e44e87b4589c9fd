#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/platform/date_time.h"
#include "engine/platform/http.h"
#include "engine/util/service.h"

class AudioDevice;
class Display;
class Storage;

/// What is known of the machine. Sizes are in MB, and are estimates where the system does not tell.
/// The Renderer knows the graphics device.
struct DeviceInfo {
    std::string model;
    int processorCount = 1;
    int systemMemory = 0;
    int graphicsMemory = 0;
};

/// What whoever installs or starts the game may set.
struct Deployment {
    /// The web service's origin. Empty when the game is offline.
    std::string serviceUrl;
    std::string apiKey;
    bool keepDebugConsole = false;
};

/// What the engine needs of the machine it runs on. Game code reaches it through Application, Screen, Input,
/// Preferences, Network, PageCalls and AudioSource. It is made before the Engine, and outlives it.
class Platform : public Service<Platform> {
public:
    virtual ~Platform() = default;

    virtual Display& display() = 0;
    virtual AudioDevice& audio() = 0;
    virtual Storage& storage() = 0;
    virtual HttpClient& http() = 0;

    /// Reports to Input, and to PageCalls, whatever has happened since the last frame.
    virtual void PollEvents() {}

    /// The folder that holds the baked "resources" and "streaming" folders.
    virtual std::string assetFolder() const = 0;
    /// Reads a file of the streaming folder, from the disk unless overridden.
    virtual void ReadStreamingAsset(const std::string& path, HttpClient::Completion done);
    /// Asks for a resource that the web edition leaves out of its first download. `arrived` runs once it can be read.
    virtual void FetchLateResource(const std::string& /*path*/, std::function<void()> /*arrived*/) {}
    /// Calls a function of the hosting page. Returns why it could not, or an empty text.
    virtual std::string CallPage(const std::string& function, std::span<const std::string> arguments);

    // These come from the standard library unless overridden.
    /// Seconds on a clock that never goes back.
    virtual double monotonicSeconds() const;
    virtual DateTime utcNow() const;
    /// How many seconds the local clock is ahead of UTC.
    virtual int utcOffset() const;
    virtual uint32_t Entropy();

    virtual DeviceInfo deviceInfo() const = 0;
    virtual bool isWeb() const { return false; }

    Deployment deployment;
};

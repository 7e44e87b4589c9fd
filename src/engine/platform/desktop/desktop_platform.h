#pragma once

#include "engine/platform/desktop/curl_client.h"
#include "engine/platform/desktop/disk_storage.h"
#include "engine/platform/desktop/sdl_window.h"
#include "engine/platform/desktop/software_mixer.h"
#include "engine/platform/platform.h"

class Engine;

/// A window, the speakers, the data folder and the network of a Linux desktop.
class DesktopPlatform final : public Platform {
public:
    /// Throws, with one line for the player, if the game cannot run here.
    DesktopPlatform(const SdlWindow::Options& window, const std::string& dataFolder);

    /// Runs frames until the window is closed, sleeping between them to keep to the target frame rate.
    void Run(Engine& engine);

    Display& display() override { return _window; }
    AudioDevice& audio() override { return _mixer; }
    Storage& storage() override { return _storage; }
    HttpClient& http() override { return _http; }
    void PollEvents() override;
    std::string assetFolder() const override { return _assetFolder; }
    DeviceInfo deviceInfo() const override;

private:
    std::string _assetFolder;
    DiskStorage _storage;
    SdlWindow _window;
    SoftwareMixer _mixer;
    CurlClient _http;
    bool _closed = false;
};

#pragma once

#include <optional>
#include <set>

#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/web/browser_storage.h"
#include "engine/platform/web/fetch_client.h"
#include "engine/platform/web/web_audio.h"

/// A canvas on a web page. The page runs the frames, and has unpacked the resources into an in-memory folder.
class WebPlatform final : public Platform, private Display {
public:
    /// Throws without WebGL 2.
    WebPlatform();

    /// Shows, moves or hides the on-screen keyboard to suit the frame that has just run.
    void FollowTextEntry();

    Display& display() override { return *this; }
    AudioDevice& audio() override { return _audio; }
    Storage& storage() override { return _storage; }
    HttpClient& http() override { return _http; }
    void PollEvents() override;
    std::string assetFolder() const override { return "/assets"; }
    void ReadStreamingAsset(const std::string& path, HttpClient::Completion done) override;
    void FetchLateResource(const std::string& path, std::function<void()> arrived) override;
    std::string CallPage(const std::string& function, std::span<const std::string> arguments) override;
    DeviceInfo deviceInfo() const override;
    bool isWeb() const override { return true; }

private:
    PixelSize size() const override { return _size; }
    void SetResolution(PixelSize size) override;
    bool hasContext() const override;
    bool isVisible() const override;

    void ReadSize();
    void Dispatch(const emscripten::val& event);

    WebAudio _audio;
    BrowserStorage _storage;
    FetchClient _http;
    PixelSize _size;
    int _context = 0;
    bool _contextJustLost = false;  // A context that is lost and restored between two frames was still lost.
    std::optional<TextEntry> _shownEntry;
    std::set<std::string> _lateResourcesOnTheirWay;
};

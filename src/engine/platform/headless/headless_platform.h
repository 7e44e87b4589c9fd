#pragma once

#include <memory>
#include <vector>

#include "engine/platform/desktop/software_mixer.h"
#include "engine/platform/display.h"
#include "engine/platform/headless/memory_storage.h"
#include "engine/platform/headless/scripted_http.h"
#include "engine/platform/platform.h"

class Engine;
class SdlWindow;

/// A machine with no display, speakers or clock of its own, for tests and tools. Time moves only by Step. Storage is
/// in memory and the network is scripted, until the real ones are asked for.
class HeadlessPlatform final : public Platform, private Display {
public:
    static constexpr float FRAME = 1 / 30.f;

    struct PageCall {
        std::string function;
        std::vector<std::string> arguments;

        bool operator==(const PageCall&) const = default;
    };

    explicit HeadlessPlatform(std::string assetFolder);
    ~HeadlessPlatform() override;

    /// Makes an offscreen GL context, so that the screen can be captured and cameras rendered. Throws without GL.
    /// An engine that is running already takes it up in its next frame.
    void EnableGraphics();
    void UseDiskStorage(const std::string& dataFolder);
    /// While a real request is under way, Step takes as long as a frame does.
    void UseRealNetwork();
    void UseRealWallClock() { _hasRealWallClock = true; }

    void Step(Engine& engine);
    void SetUtcNow(DateTime now) {
        _hasRealWallClock = false;
        _utcAtStart = {now.microseconds - elapsedMicroseconds()};
    }
    void SetResolution(PixelSize size) override { _size = size; }

    MemoryStorage memoryStorage;
    ScriptedHttp scriptedHttp;
    SoftwareMixer mixer;
    std::vector<PageCall> pageCalls;
    DeviceInfo device{"Headless", 4, 4096, 1024};
    int secondsAheadOfUtc = 0;
    bool pretendsToBeWeb = false;
    /// Otherwise only what is asked for is drawn: a capture of the screen, or a camera's Render.
    bool drawsEveryFrame = false;

    Display& display() override { return *this; }
    AudioDevice& audio() override { return mixer; }
    Storage& storage() override { return _diskStorage ? *_diskStorage : memoryStorage; }
    HttpClient& http() override { return _realHttp ? *_realHttp : scriptedHttp; }
    std::string assetFolder() const override { return _assetFolder; }
    std::string CallPage(const std::string& function, std::span<const std::string> arguments) override;
    double monotonicSeconds() const override { return static_cast<double>(elapsedMicroseconds()) / 1e6; }
    DateTime utcNow() const override;
    int utcOffset() const override { return secondsAheadOfUtc; }
    DeviceInfo deviceInfo() const override { return device; }
    bool isWeb() const override { return pretendsToBeWeb; }

private:
    PixelSize size() const override { return _size; }
    bool hasContext() const override { return _window != nullptr; }
    bool isVisible() const override { return drawsEveryFrame; }

    int64_t elapsedMicroseconds() const { return _frames * 1'000'000 / 30; }

    std::string _assetFolder;
    PixelSize _size{1280, 720};
    int64_t _frames = 0;
    bool _hasRealWallClock = false;
    DateTime _utcAtStart = DateTime::FromUnixSeconds(1'741'176'000);  // Noon on 5 March 2025.
    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<Storage> _diskStorage;
    std::unique_ptr<HttpClient> _realHttp;
};

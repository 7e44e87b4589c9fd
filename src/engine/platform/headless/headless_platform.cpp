/*
 * Runs an engine on simulated time, one fixed frame per Step, with real graphics, disk and network
 * added on request.
 */
#include "engine/platform/headless/headless_platform.h"

#include "engine/engine.h"
#include "engine/platform/desktop/curl_client.h"
#include "engine/platform/desktop/disk_storage.h"
#include "engine/platform/desktop/sdl_window.h"

HeadlessPlatform::HeadlessPlatform(std::string assetFolder) : _assetFolder(std::move(assetFolder)) {}

// Defined here because destroying the window needs the full SdlWindow type, which the header
// merely declares.
HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::EnableGraphics() {
    if (!_window) _window = std::make_unique<SdlWindow>(SdlWindow::Options{.size = _size, .offscreen = true});
}

void HeadlessPlatform::UseDiskStorage(const std::string& dataFolder) {
    _diskStorage = std::make_unique<DiskStorage>(dataFolder);
}

void HeadlessPlatform::UseRealNetwork() { _realHttp = std::make_unique<CurlClient>(); }

void HeadlessPlatform::Step(Engine& engine) {
    // Replies get their chance to arrive before the clock moves; the count then rises first, so
    // the engine's frame already sees the new time.
    http().Wait(FRAME);
    ++_frames;
    engine.Frame(FRAME);
}

DateTime HeadlessPlatform::utcNow() const {
    return _hasRealWallClock ? Platform::utcNow() : DateTime{_utcAtStart.microseconds + elapsedMicroseconds()};
}

std::string HeadlessPlatform::CallPage(const std::string& function, std::span<const std::string> arguments) {
    // Records the call for a test to inspect, and answers with an empty string.
    pageCalls.push_back({function, {arguments.begin(), arguments.end()}});
    return {};
}

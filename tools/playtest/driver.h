#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "playtest/pilot.h"

/// Runs the real game with no display, for a tool or a test to play.
class Driver : public Pilot {
public:
    struct Options {
        std::string scene = "Game";
        int seed = 1;
        PixelSize size{1280, 720};
        /// Searched ahead of the baked resources.
        std::vector<std::string> resourceFolders;
        /// Without one, preferences are kept in `platform().memoryStorage`.
        std::string dataFolder;
        /// Without a service, requests go to `platform().scriptedHttp`.
        Deployment deployment;
        /// Needed for Shot.
        bool graphics = false;
        /// Called before the scene is loaded, to fill the storage, say.
        std::function<void(HeadlessPlatform&)> prepare;
    };

    explicit Driver(const Options& options);
    ~Driver() override;

    HeadlessPlatform& platform() { return _platform; }

    void Resize(PixelSize size);
    /// Saves the screen as a PNG file.
    void Shot(const std::string& path) const;

    /// Every line logged at error level so far.
    const std::vector<std::string>& errors() const { return _errors; }

private:
    void Frame() override { _platform.Step(*_engine); }

    std::vector<std::string> _errors;
    HeadlessPlatform _platform;
    std::optional<Engine> _engine;
};

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/screen_report.h"
#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/input.h"
#include "engine/util/object.h"

/// Runs the real game with no display, and plays it as a player does: by looking, tapping and typing.
/// Positions are in pixels from the top left. Whatever cannot be done throws, saying why.
class Driver : public Object {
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

    void Frames(int count = 1);
    /// At least one frame.
    void Step(float seconds);
    /// Steps until the condition holds. False if it still does not after that long.
    bool StepUntil(const std::function<bool()>& condition, float limitSeconds = 30);

    // Each of these lets the frames pass that the game needs to notice it.
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to);
    void Type(const std::string& text);
    void Press(Key key);
    void Resize(PixelSize size);

    ScreenReport Look() const { return ScreenReport::Take(); }
    /// The topmost visible widget whose text is this, or whose path is this or ends in "/" and this.
    /// One that can be tapped comes before one that cannot.
    std::optional<ScreenReport::Widget> FindWidget(std::string_view pathOrText) const;
    /// Waits until that widget is there, enabled and at rest, and taps it.
    void TapWidget(const std::string& pathOrText);
    /// Saves the screen as a PNG file.
    void Shot(const std::string& path) const;

    /// Every line logged at error level so far.
    const std::vector<std::string>& errors() const { return _errors; }

private:
    std::vector<std::string> _errors;
    HeadlessPlatform _platform;
    std::optional<Engine> _engine;
};

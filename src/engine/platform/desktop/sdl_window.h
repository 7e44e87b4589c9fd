#pragma once

#include "engine/platform/display.h"

struct SDL_Window;

/// An SDL window with a current OpenGL ES 3 context.
class SdlWindow final : public Display {
public:
    struct Options {
        PixelSize size{1280, 720};
        bool fullScreen = false;
        bool vsync = true;
        /// Draws into memory, and needs no display.
        bool offscreen = false;
    };

    /// Throws if there is no display or no GL.
    explicit SdlWindow(const Options& options);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() override;

    PixelSize size() const override;
    void SetResolution(PixelSize size) override;
    bool hasContext() const override { return true; }
    bool isVisible() const override;
    void Present() override;

    /// Pixels for each unit of the coordinates in which SDL reports the mouse.
    float pixelRatio() const;

private:
    void Open(const Options& options);
    void CreateWindow(const Options& options);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

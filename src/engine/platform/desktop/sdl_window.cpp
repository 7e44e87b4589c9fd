/*
 * Opens a resizable SDL window, or an offscreen one, with an OpenGL ES 3 context. The constructor
 * runs Open, which sets the hints, starts the video subsystem, sets the GL attributes and then
 * makes the window and its context; SDL reads hints and attributes when the later steps run, so
 * the order matters. Steps that must succeed go through Require. Sizes come in two units: drawable
 * pixels, and the window units of SDL, which pixelRatio relates.
 */
#include "engine/platform/desktop/sdl_window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/application.h"
#include "engine/platform/desktop/environment.h"

#if __has_feature(address_sanitizer)
// Once the GL driver is unloaded, what its globals held looks leaked. Under the leak checker it stays loaded.
extern "C" int dlclose(void*) { return 0; }
// The leak checker of clang 14 now and then guesses the bounds of the driver's thread-local block wrongly, and crashes.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace {

constexpr PixelSize SMALLEST_WINDOW{480, 360};

// The message ends with SDL's last error, so call this straight after the SDL call it checks,
// before another can replace that text.
void Require(bool success, const std::string& failure) {
    if (!success) throw std::runtime_error(failure + ": " + SDL_GetError());
}

}  // namespace

SdlWindow::SdlWindow(const Options& options) {
    try {
        Open(options);
    } catch (...) {
        // A destructor does not run for an object whose constructor threw, so whatever Open had
        // made must be released here.
        Close();
        throw;
    }
}

SdlWindow::~SdlWindow() { Close(); }

void SdlWindow::Open(const Options& options) {
    if (options.offscreen) {
        // The override priority beats an SDL_VIDEODRIVER variable in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise SDL would catch Ctrl+C and turn it into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (EnvironmentVariable("DISPLAY").empty() && EnvironmentVariable("WAYLAND_DISPLAY").empty() &&
               EnvironmentVariable("SDL_VIDEODRIVER").empty()) {
        // SDL would fall back on a window that nobody can see.
        throw std::runtime_error("Cannot open a window: there is no display");
    } else {
        // At default priority this gives way to SDL_VIDEODRIVER. With Wayland present, X11 remains
        // the second choice.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                                EnvironmentVariable("WAYLAND_DISPLAY").empty() ? "x11" : "wayland,x11",
                                SDL_HINT_DEFAULT);
    }
    // The click that gives the window focus also arrives as a mouse event, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // By default SDL asks an X11 window manager to stop compositing while the window is open.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "Cannot open a window");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    CreateWindow(options);
    _context = SDL_GL_CreateContext(_window);
    Require(_context, "OpenGL ES 3 is not available");
    // The swap interval belongs to the current context, so this has to follow its creation.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
}

void SdlWindow::CreateWindow(const Options& options) {
    const auto [width, height] = options.size;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window = SDL_CreateWindow(Application::PRODUCT_NAME, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags);
    Require(_window, "Cannot open a window with OpenGL ES 3");
    // A window asked for at 400x300 gets that as its minimum, not 480x360, which would force it to
    // grow.
    SDL_SetWindowMinimumSize(_window, std::min(width, SMALLEST_WINDOW.width), std::min(height, SMALLEST_WINDOW.height));
}

// Also runs after a partial Open, hence the null checks. The context goes before its window, and
// both before the video subsystem.
void SdlWindow::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize SdlWindow::size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
    return size;
}

// Takes pixels, while SDL wants window units: at a ratio of 2, 1280x720 becomes a 640x360 window.
void SdlWindow::SetResolution(PixelSize size) {
    SDL_SetWindowSize(_window, static_cast<int>(size.width / pixelRatio()),
                      static_cast<int>(size.height / pixelRatio()));
}

bool SdlWindow::isVisible() const {
    return !(SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void SdlWindow::Present() { SDL_GL_SwapWindow(_window); }

float SdlWindow::pixelRatio() const {
    int width = 0;
    SDL_GetWindowSize(_window, &width, nullptr);
    return static_cast<float>(size().width) / static_cast<float>(width);
}

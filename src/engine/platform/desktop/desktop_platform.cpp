/*
 * Runs the game on SDL. Run is the main loop: it calls Engine::Frame, which calls back into
 * PollEvents, where SDL events are translated into calls on Input. A quit event sets a flag that
 * Run reads between frames, so the current frame is always finished first. The rest of the loop
 * works out how long to sleep before the next frame.
 */
#include "engine/platform/desktop/desktop_platform.h"

#include <SDL.h>
#include <malloc.h>

#include <thread>

#include "engine/engine.h"
#include "engine/platform/desktop/environment.h"
#include "engine/platform/input.h"
#include "engine/util/log.h"
#include "engine/util/time.h"

namespace {

constexpr int DEFAULT_FRAME_RATE = 60;
constexpr int MINIMISED_FRAME_RATE = 10;
// 1 MiB. Blocks from this size up get their own mapping, which goes back to the system when freed.
// Setting the threshold also stops glibc from raising it by itself.
constexpr int LARGE_BLOCK_BYTES = 1 << 20;

Key KeyOf(const SDL_Keysym& symbol) {
    // Told by its position on the keyboard, since layouts put different characters there. The
    // other keys go by symbol and so follow the layout: Key::A is the key that types an A.
    if (symbol.scancode == SDL_SCANCODE_GRAVE) return Key::BackQuote;
    switch (symbol.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_a: return Key::A;
        default: return Key::Other;
    }
}

void ReportKey(const SDL_KeyboardEvent& event, Input& input) {
    const bool shift = event.keysym.mod & KMOD_SHIFT;
    const bool control = event.keysym.mod & KMOD_CTRL;
    // The key press is reported before any pasted text, which then arrives through the same call
    // as typed text.
    input.PressKey({.key = KeyOf(event.keysym), .shift = shift, .control = control, .isRepeat = event.repeat != 0});
    if ((control && event.keysym.sym == SDLK_v) || (shift && event.keysym.sym == SDLK_INSERT)) {
        // SDL allocates this text, and it must go back through SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        if (clipboard) input.Type(clipboard.get());
    }
}

// SDL reports the first finger on a touch screen as a mouse of its own.
void Report(const SDL_Event& event, const SdlWindow& window, Input& input) {
    // SDL counts window units from the top left, while Input gets pixels from the bottom left,
    // taken at the centre of the unit. With a pixel ratio of 2 and a height of 1200, (10, 20)
    // becomes (21, 41) from the top and then (21, 1159).
    const auto toScreen = [&](int x, int y) {
        const Vec2 fromTop = Vec2{x + 0.5f, y + 0.5f} * window.pixelRatio();
        return Vec2{fromTop.x, window.size().height - fromTop.y};
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            input.MovePointer(toScreen(event.motion.x, event.motion.y), event.motion.which == SDL_TOUCH_MOUSEID);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.PressPointer(toScreen(event.button.x, event.button.y), event.button.which == SDL_TOUCH_MOUSEID);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.ReleasePointer(toScreen(event.button.x, event.button.y), event.button.which == SDL_TOUCH_MOUSEID);
            break;
        case SDL_MOUSEWHEEL: input.TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN: ReportKey(event.key, input); break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_WINDOWEVENT:
            // During a drag the mouse is captured, and its release is reported wherever it happens.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE &&
                !(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK))
                input.LosePointer();
            break;
    }
}

}  // namespace

// Members are built in the order of their declaration, so missing assets throw before a window is
// opened.
DesktopPlatform::DesktopPlatform(const SdlWindow::Options& window, const std::string& dataFolder)
    : _assetFolder(FindAssetFolder()), _storage(dataFolder), _window(window) {
    // Left to itself, malloc soon keeps even the largest blocks when they are freed, such as decoded pictures.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    deployment = DeploymentFromEnvironment();
    if (!_mixer.ConnectSpeakers()) Log::Info("[Audio] There is no sound device, so the game will be silent");
}

void DesktopPlatform::Run(Engine& engine) {
    double lastFrame = monotonicSeconds();
    double due = lastFrame;
    while (!_closed) {
        const double now = monotonicSeconds();
        // Measured from the start of one frame to the start of the next, so it includes the sleep.
        // The first frame gets almost 0.
        engine.Frame(static_cast<float>(now - std::exchange(lastFrame, now)));

        // Read again each frame, so a new target takes effect at once; 0 or less means the
        // default.
        const int target = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : DEFAULT_FRAME_RATE;
        // Counting from when the frame was due keeps the rate exact; a late frame is not made up for.
        due = std::max(due + 1.0 / (_window.isVisible() ? target : MINIMISED_FRAME_RATE), monotonicSeconds());
        // At 60 frames a second, a frame due at 10.000 that ends at 10.005 sleeps until about
        // 10.017. One that ends at 10.030 moves the due time there, and a sleep of zero or less
        // returns at once.
        std::this_thread::sleep_for(std::chrono::duration<double>(due - monotonicSeconds()));
    }
}

void DesktopPlatform::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) _closed = true;
        Report(event, _window, Input::Get());
    }
}

DeviceInfo DesktopPlatform::deviceInfo() const {
    // SDL does not tell the graphics memory, so a quarter of the main memory is given: 8000 MB
    // yields 2000.
    return {.model = SDL_GetPlatform(),
            .processorCount = SDL_GetCPUCount(),
            .systemMemory = SDL_GetSystemRAM(),
            .graphicsMemory = SDL_GetSystemRAM() / 4};
}

/*
 * Turns taps, drags, text and keys into input events, and runs frames after each so that the game
 * can take it in. All time passes through Frames, which calls the subclass's Frame once for each
 * frame. TapWidget combines the rest: it looks for the widget again after every frame and taps its
 * centre.
 */
#include "playtest/pilot.h"

#include <stdexcept>

#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/screen.h"

namespace {

constexpr int DRAG_FRAMES = 10;

// Callers count y from the top and Input from the bottom: on a screen 720 high, 100 becomes 620.
Vec2 FromBottom(Vec2 position) { return {position.x, Screen::size().y - position.y}; }

}  // namespace

void Pilot::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// Half a second gives 15 frames, and 0 is raised to 1.
void Pilot::Step(float seconds) { Frames(std::max(1, RoundToInt(seconds / HeadlessPlatform::FRAME))); }

bool Pilot::StepUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds takes no time.
    for (int left = RoundToInt(limitSeconds / HeadlessPlatform::FRAME); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

void Pilot::Tap(Vec2 position) {
    Input::Get().PressPointer(FromBottom(position), true);
    // Gives the game a frame with the pointer down; otherwise press and release would fall into
    // the same one.
    Frames();
    Input::Get().ReleasePointer(FromBottom(position), true);
    Frames();
}

void Pilot::Drag(Vec2 from, Vec2 to) {
    Input::Get().PressPointer(FromBottom(from), true);
    Frames();
    // Moves a tenth of the way in each frame, and the last move lands on the very point where the
    // pointer is released.
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        Input::Get().MovePointer(FromBottom(Lerp(from, to, static_cast<float>(frame) / DRAG_FRAMES)), true);
        Frames();
    }
    Input::Get().ReleasePointer(FromBottom(to), true);
    Frames();
}

void Pilot::Type(const std::string& text) {
    Input::Get().Type(text);
    Frames();
}

void Pilot::Press(Key key) {
    Input::Get().PressKey({.key = key});
    Frames();
}

std::optional<ScreenReport::Widget> Pilot::FindWidget(std::string_view pathOrText) const {
    std::vector<ScreenReport::Widget> widgets = Look().widgets;
    // Disabled widgets are moved to the front and the search runs from the back, so enabled ones
    // are met first. A stable partition keeps the order within each group, which decides between
    // equal matches.
    std::stable_partition(widgets.begin(), widgets.end(), [](const auto& widget) { return !widget.enabled; });
    const std::string ending = "/" + std::string(pathOrText);
    const auto match = std::find_if(widgets.rbegin(), widgets.rend(), [&](const ScreenReport::Widget& widget) {
        return widget.text == pathOrText || widget.path == pathOrText || widget.path.ends_with(ending);
    });
    return match == widgets.rend() ? std::nullopt : std::optional(*match);
}

void Pilot::TapWidget(const std::string& pathOrText) {
    std::optional<ScreenReport::Widget> widget;
    const bool ready = StepUntil([&] {
        // Two looks in a row must find the widget in the same place, so one that is still sliding
        // in is not tapped where it no longer is.
        const auto before = std::exchange(widget, FindWidget(pathOrText));
        return before && widget && widget->enabled && widget->rect == before->rect;
    });
    // One that never comes to rest, such as a pulsing button, is tapped all the same.
    if (!ready && !(widget && widget->enabled))
        throw std::runtime_error("'" + pathOrText + (widget ? "' stays disabled" : "' is not on the screen"));
    Tap(widget->rect.center());
}

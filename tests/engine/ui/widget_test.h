/*
 * Gives UI tests a screen to put widgets on, ways to look them up and measure them, and simulated
 * pointer input. Show wraps markup in a canvas named "Screen" and runs frames, after which The,
 * MiddleOf and Box read the widgets by path. Tap and Drag take positions in pixels, the unit
 * MiddleOf returns.
 */
#pragma once

#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

/// Widgets on a 1280x720 screen, and a hand to work them with.
class WidgetTest : public EngineTest {
protected:
    Node& Show(const std::string& widgets) {
        Node& screen = Build("<Widget name='Screen'><Canvas/>" + widgets + "</Widget>");
        Frames();
        return screen;
    }

    template <class T = RectTransform>
    static T& The(std::string_view path) {
        return *Handle<T>(Handle<Node>(World::Get().Find(path))->GetComponent<T>());
    }

    static Vec2 MiddleOf(std::string_view path) { return The(path).PixelRect().center(); }

    /// The widget's pixels, rounded, as "x,y widthxheight".
    static std::string Box(std::string_view path) {
        const Rect rect = The(path).PixelRect();
        const auto text = [](float value) { return std::to_string(RoundToInt(value)); };
        return text(rect.x) + "," + text(rect.y) + " " + text(rect.width) + "x" + text(rect.height);
    }

    /// Within one frame.
    void Tap(Vec2 pixel) {
        // Both events are queued before any frame runs, so widgets meet the press and the release
        // together.
        Input::Get().PressPointer(pixel, true);
        Input::Get().ReleasePointer(pixel, true);
        Frames();
    }

    void Drag(Vec2 from, Vec2 to) {
        Input::Get().PressPointer(from);
        // The press gets frames of its own before the pointer moves, and the move is then held for
        // 0.6 seconds before the release.
        Frames();
        Input::Get().MovePointer(to);
        RunFor(0.6f);
        Input::Get().ReleasePointer(to);
        Frames();
    }
};

#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/math.h"
#include "engine/util/service.h"

/// The keys that mean something beyond the text they type.
enum class Key { Other, Return, Escape, Tab, Backspace, Delete, Space, Left, Right, Up, Down, Home, End, BackQuote, A };

/// A key going down, or text being typed or pasted. Text never holds control characters.
struct Keystroke {
    Key key = Key::Other;
    std::string text;
    bool shift = false;
    bool control = false;
    bool isRepeat = false;
};

/// A text field that has the focus, described for an on-screen keyboard.
struct TextEntry {
    Rect area;
    bool isPassword = false;

    bool operator==(const TextEntry&) const = default;
};

/// The pointer and the keyboard during this frame. The pointer is the mouse's main button or the first finger down.
/// Positions are in screen pixels from the bottom left.
class Input : public Service<Input> {
public:
    static Vec2 pointerPosition() { return Get()._position; }
    /// False between touches and while the mouse is outside the window: nothing is hovered then.
    static bool hasPointer() { return Get()._hasPointer; }
    static bool isTouch() { return Get()._isTouch; }

    /// A quick tap sets both of these in one frame, at one position. Handle the press first.
    static bool pointerWentDown() { return Get()._wentDown; }
    static bool pointerWentUp() { return Get()._wentUp; }
    static bool isPointerHeld() { return Get()._isHeld; }

    /// In notches; y is positive away from the player.
    static Vec2 wheel() { return Get()._wheel; }

    /// In the order they were made, repeats included.
    static const std::vector<Keystroke>& keystrokes() { return Get()._keystrokes; }
    static bool KeyWentDown(Key key);
    /// Any key, or the pointer.
    static bool anyKeyWentDown();

    /// Raises the on-screen keyboard where there is one. Call it again when the field moves.
    static void BeginTextEntry(const TextEntry& entry) { Get()._textEntry = entry; }
    static void EndTextEntry() { Get()._textEntry.reset(); }
    static const std::optional<TextEntry>& textEntry() { return Get()._textEntry; }

    // What the platform, or a test, reports. It shows from the next frame on.
    void MovePointer(Vec2 position, bool touch = false);
    void PressPointer(Vec2 position, bool touch = false);
    void ReleasePointer(Vec2 position, bool touch = false);
    /// The mouse left the window or the system took the touch away. A press ends without hitting anything.
    void LosePointer();
    void TurnWheel(Vec2 notches);
    void PressKey(const Keystroke& keystroke);
    void Type(std::string text);

    void BeginFrame();

private:
    struct Report {
        enum class Kind { Move, Press, Release, Lose, Wheel, Key };

        Kind kind;
        Vec2 vector{};
        bool touch = false;
        Keystroke keystroke{};
    };

    bool FitsThisFrame(const Report& report) const;
    void Apply(const Report& report);

    std::deque<Report> _reports;
    Vec2 _position;
    Vec2 _wheel;
    std::vector<Keystroke> _keystrokes;
    std::optional<TextEntry> _textEntry;
    bool _hasPointer = false;
    bool _isTouch = false;
    bool _wentDown = false;
    bool _wentUp = false;
    bool _isHeld = false;
};

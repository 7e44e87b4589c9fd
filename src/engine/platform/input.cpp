/*
 * Queues input reports as they arrive and hands them out frame by frame. BeginFrame clears the
 * last frame's presses, wheel and keystrokes, then applies reports in order until one does not
 * fit; that one and those behind it stay queued. Whether the pointer is held, and where it is,
 * carries over between frames.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <utility>

namespace {

const Vec2 FAR_OUTSIDE{-10000, -10000};

}  // namespace

bool Input::KeyWentDown(Key key) {
    return std::any_of(keystrokes().begin(), keystrokes().end(),
                       [key](const Keystroke& stroke) { return stroke.key == key && !stroke.isRepeat; });
}

bool Input::anyKeyWentDown() {
    return pointerWentDown() || std::any_of(keystrokes().begin(), keystrokes().end(), [](const Keystroke& stroke) {
               // Typed text arrives as a keystroke with text and does not count as a key here.
               return stroke.text.empty() && !stroke.isRepeat;
           });
}

void Input::MovePointer(Vec2 position, bool touch) { _reports.push_back({Report::Kind::Move, position, touch}); }

void Input::PressPointer(Vec2 position, bool touch) { _reports.push_back({Report::Kind::Press, position, touch}); }

void Input::ReleasePointer(Vec2 position, bool touch) { _reports.push_back({Report::Kind::Release, position, touch}); }

void Input::LosePointer() { _reports.push_back({Report::Kind::Lose}); }

void Input::TurnWheel(Vec2 notches) { _reports.push_back({Report::Kind::Wheel, notches}); }

void Input::PressKey(const Keystroke& keystroke) {
    _reports.push_back({.kind = Report::Kind::Key, .keystroke = keystroke});
}

void Input::Type(std::string text) {
    // Drops control characters. The byte is taken as unsigned so that UTF-8 bytes from 0x80 up are
    // not mistaken for negative values and erased.
    std::erase_if(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    if (!text.empty()) PressKey({.text = std::move(text)});
}

void Input::BeginFrame() {
    // A lifted finger points nowhere, but its position stays for the frame of the release and is
    // dropped in the next.
    if (_isTouch && !_isHeld) _hasPointer = false;
    _wentDown = _wentUp = false;
    _wheel = {};
    _keystrokes.clear();
    for (; !_reports.empty() && FitsThisFrame(_reports.front()); _reports.pop_front()) Apply(_reports.front());
}

// A frame has one pointer position, and no order between pointer and keys. However slow the frame was, whatever would
// blur where a press or release happened, or which field was typed into, waits for the next one.
bool Input::FitsThisFrame(const Report& report) const {
    // Keys typed before a press must be handled before it can move the focus.
    if (report.kind == Report::Kind::Press && !_keystrokes.empty()) return false;
    if (_wentUp) return false;
    // A quick tap, pressed and released on one spot, fits in a single frame. After a press, a
    // move, a key or a release elsewhere waits.
    return !_wentDown || (report.kind == Report::Kind::Release && report.vector == _position);
}

void Input::Apply(const Report& report) {
    switch (report.kind) {
        case Report::Kind::Move:
        case Report::Kind::Press:
        case Report::Kind::Release:
            _position = report.vector;
            _isTouch = report.touch;
            _hasPointer = true;
            if (report.kind == Report::Kind::Press) _wentDown = _isHeld = true;
            // Without a press before it, a release does not count as going up.
            if (report.kind == Report::Kind::Release) _wentUp = std::exchange(_isHeld, false);
            break;
        case Report::Kind::Lose:
            _position = FAR_OUTSIDE;
            _hasPointer = false;
            // Losing a held pointer ends the hold as a release does, but at a position far
            // outside.
            _wentUp = std::exchange(_isHeld, false);
            break;
        case Report::Kind::Wheel: _wheel += report.vector; break;
        case Report::Kind::Key: _keystrokes.push_back(report.keystroke); break;
    }
}

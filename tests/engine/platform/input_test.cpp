/*
 * Checks how pointer, text and key events that arrive between frames are dealt out to the frames
 * that follow. Tests queue events first and then let Watch step through frames, writing each one
 * as a short line, so an expected list reads as a timeline.
 */
#include "engine/platform/input.h"

#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class InputTest : public EngineTest {
protected:
    /// What each of the next frames shows, such as "down up @5".
    std::vector<std::string> Watch(int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            // The frame has to run first, since it is what takes events from the queue.
            Frames();
            std::string line =
                std::string(Input::pointerWentDown() ? "down " : "") + (Input::pointerWentUp() ? "up " : "");
            for (const Keystroke& stroke : Input::keystrokes()) line += "'" + stroke.text + "' ";
            seen.push_back(line + "@" +
                           (Input::hasPointer() ? std::to_string(RoundToInt(Input::pointerPosition().x)) : ""));
        }
        return seen;
    }

    void Tap(float x, bool touch = false) {
        Input::Get().PressPointer({x, 0}, touch);
        Input::Get().ReleasePointer({x, 0}, touch);
    }
};

TEST_F(InputTest, TapsThatFallInOneFrameAreEachSeenWhereTheyHappened) {
    Tap(5);
    Input::Get().MovePointer({7, 0});
    Tap(9);
    Input::Get().MovePointer({11, 0});
    // The move to 7 gets no frame of its own: the second tap overtakes it. It does not alter the
    // first tap's position either.
    EXPECT_THAT(Watch(3), ElementsAre("down up @5", "down up @9", "@11"));
}

TEST_F(InputTest, AQuickDragKeepsItsStartAndItsEnd) {
    Input::Get().PressPointer({1, 0});
    Input::Get().MovePointer({50, 0});
    Input::Get().ReleasePointer({90, 0});
    // A release away from the press waits for the next frame, unlike that of a tap. The stop at 50
    // is passed over.
    EXPECT_THAT(Watch(2), ElementsAre("down @1", "up @90"));
}

TEST_F(InputTest, TextStaysOnItsSideOfATapAndLosesControlCharacters) {
    Input::Get().Type("Jo\tsé\r\n");
    Tap(5);
    Input::Get().Type("secret");
    // The first line has no position because no pointer has been seen yet. "secret" waits for the
    // frame after the tap, so it cannot be taken for text typed before it.
    EXPECT_THAT(Watch(3), ElementsAre("'José' @", "down up @5", "'secret' @5"));
}

TEST_F(InputTest, ALiftedFingerHoversNothingAndACancelledOneHitsNothing) {
    Tap(5, true);
    // Touch leaves no pointer behind after the release, where a mouse would still show "@5".
    EXPECT_THAT(Watch(2), ElementsAre("down up @5", "@"));
    Input::Get().PressPointer({5, 0}, true);
    Input::Get().LosePointer();
    EXPECT_THAT(Watch(2), ElementsAre("down @5", "up @"));
    EXPECT_LT(Input::pointerPosition().x, 0);
}

TEST_F(InputTest, AHeldKeyGoesDownOnce) {
    for (const bool isRepeat : {false, true}) {
        Input::Get().PressKey({.key = Key::Escape, .isRepeat = isRepeat});
        Frames();
        // A repeat counts as neither this key nor any key going down.
        EXPECT_EQ(Input::KeyWentDown(Key::Escape), !isRepeat);
        EXPECT_EQ(Input::anyKeyWentDown(), !isRepeat);
    }
}

}  // namespace

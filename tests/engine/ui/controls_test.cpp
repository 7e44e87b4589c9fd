/*
 * Drives the widgets of the Gallery scene with taps, drags and keys, and checks clicks, focus and
 * values. The fixture loads the scene and has its buttons add their names to _heard when clicked;
 * Heard returns the names and empties the list, so a test compares the clicks since the last call
 * in their order. Press queues its keystrokes in Input before it runs the frame that handles them.
 */
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "engine/util/utf8.h"
#include "support/folders.h"
#include "widget_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GalleryTest : public WidgetTest {
protected:
    GalleryTest() {
        Resources::Get().AddFolder(TestPath("engine/ui/data"));
        World::Get().LoadSceneNow("Gallery");
        RunFor(0.5f);
        for (Button* button : World::Get().FindComponents<Button>()) {
            button->onClick.Add(this, [this, button] { _heard.push_back(button->node().name); });
        }
    }

    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    void Press(std::initializer_list<Keystroke> keystrokes) {
        for (const Keystroke& keystroke : keystrokes) Input::Get().PressKey(keystroke);
        Frames();
    }

    std::vector<std::string> _heard;
};

TEST_F(GalleryTest, NothingOverflowsOnAnyShapeOfScreen) {
    for (auto [width, height] : {std::pair(1280, 720), {1024, 768}, {2400, 1080}}) {
        platform().SetResolution({width, height});
        Frames();
        EXPECT_THAT(ListOverflowingLabels(), IsEmpty()) << width;
    }
}

TEST_F(GalleryTest, AButtonNeedsPressAndReleaseOnItself) {
    Tap(MiddleOf("Accept"));
    // The first drag is let go 30 pixels on, still over Reject, and counts as a click; the next
    // ends on another button, and neither of the two is clicked.
    Drag(MiddleOf("Reject"), MiddleOf("Reject") + Vec2{30, 0});
    Drag(MiddleOf("Reject"), MiddleOf("Wait"));
    EXPECT_THAT(Heard(), ElementsAre("Accept", "Reject"));
    EXPECT_TRUE(The<Button>("Wait").isHovered());
    EXPECT_FALSE(The<Button>("Reject").isHovered());
}

TEST_F(GalleryTest, GroupsAndCanvasOrderDecideWhatATapReaches) {
    auto& group = The("Request").node().AddComponent<CanvasGroup>();
    const Vec2 accept = MiddleOf("Accept");
    // A group that is not interactive still catches the pointer but passes on no click; with an
    // alpha of 0 the pointer goes through it.
    group.SetInteractable(false);
    Tap(accept);
    EXPECT_TRUE(Ui::Get().IsPointerOverWidget());
    group.SetInteractable(true);
    group.SetAlpha(0);
    Tap(accept);
    EXPECT_FALSE(Ui::Get().IsPointerOverWidget());
    group.SetAlpha(1);
    // The image is clear and yet covers Accept, as order 5 lies above the scene's canvas.
    Build("<Widget><Canvas sortingOrder='5'/><Image color='@clear'/></Widget>");
    Tap(accept);
    EXPECT_THAT(Heard(), IsEmpty());

    // With 6 the panel rises above the cover again, while Settings stays beneath it.
    The("Request").node().AddComponent<Canvas>().SetSortingOrder(6);
    Tap(accept);
    Tap(MiddleOf("Settings"));
    EXPECT_THAT(Heard(), ElementsAre("Accept"));
}

TEST_F(GalleryTest, ATapThatDestroysItsPanelStillCountsAsOverAWidget) {
    The<Button>("Accept").onClick.Add(this, [] { The("Panels").node().DestroyImmediate(); });
    Tap(MiddleOf("Accept"));
    // The answer belongs to the tap, so it outlives the panel until frames are run again.
    EXPECT_TRUE(Ui::Get().IsPointerOverWidget());
    Frames();
    EXPECT_FALSE(Ui::Get().IsPointerOverWidget());
}

TEST_F(GalleryTest, WorldWidgetsAreSeenThroughTheCamera) {
    const Vec2 before = MiddleOf("Buy");
    World::Get().Find("Camera")->SetLocalPosition({-3, 0, -20});
    // The camera goes left, so the widget goes right on the screen, and a tap on its old place
    // reaches no button.
    EXPECT_NEAR(MiddleOf("Buy").x - before.x, 216, 0.01f);
    EXPECT_NEAR(The("Buy").PixelRect().height, 48, 0.01f);
    Tap(before);
    Tap(MiddleOf("Buy"));
    EXPECT_THAT(Heard(), ElementsAre("Buy"));
}

TEST_F(GalleryTest, ALabelCatchesThePointerOnItsLinksOnly) {
    const std::vector<VisibleWidget> widgets = ListVisibleWidgets();
    const auto link = std::find_if(widgets.begin(), widgets.end(), [](auto& widget) { return widget.kind == "link"; });
    ASSERT_NE(link, widgets.end());
    EXPECT_TRUE(link->enabled);
    EXPECT_EQ(The<Label>("Story").LinkAt(link->rect.center()), "infrastructure");
    // Off the link the label lets the pointer through to the panel behind.
    EXPECT_EQ(Ui::Get().WidgetAt(link->rect.center() + Vec2{0, 30})->name, "Request");
}

TEST_F(GalleryTest, OneToggleOfAGroupStaysOn) {
    for (const char* name : {"English", "Spanish"}) {
        The<Toggle>(name).onValueChanged.Add(this, [this, name](bool on) {
            // Runs inside both handlers, so even between "Spanish off" and "English on" the group
            // may not be without a toggle that is on.
            EXPECT_TRUE(The<ToggleGroup>("Tabs").AnyTogglesOn());
            _heard.push_back(std::string(name) + (on ? " on" : " off"));
        });
    }
    Tap(MiddleOf("English"));
    Tap(MiddleOf("English"));
    EXPECT_THAT(Heard(), ElementsAre("Spanish off", "English on"));
}

TEST_F(GalleryTest, ASliderFollowsThePointerBeyondItsEnds) {
    Tap(MiddleOf("Volume"));
    EXPECT_EQ(The<Slider>("Volume").value(), 50);
    Drag(MiddleOf("Volume"), {5000, 0});
    EXPECT_EQ(The<Slider>("Volume").value(), 100);
    EXPECT_NEAR(MiddleOf("Volume/Knob").x, The("Volume/Track").PixelRect().max().x, 0.01f);
}

TEST_F(GalleryTest, DraggingAListScrollsItInsteadOfPressingItsButtons) {
    auto& list = The<ScrollView>("List");
    const Vec2 first = MiddleOf("First");
    Tap(MiddleOf("Last"));
    // Moving 5 pixels is still a tap; the 25 pixels below make it a scroll and cancel the click.
    Drag(first, first + Vec2{0, 5});
    EXPECT_THAT(Heard(), ElementsAre("First")) << "the last one is clipped away";

    Drag(first, first + Vec2{0, 25});
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_NEAR(MiddleOf("First").y, first.y + 25, 0.5f);

    Drag(first, first - Vec2{0, 200});
    // The list can be pulled past its end, beyond 1, and is back at 1 after a second.
    EXPECT_GT(list.verticalNormalizedPosition(), 1);
    RunFor(1);
    EXPECT_EQ(list.verticalNormalizedPosition(), 1);

    Input::Get().MovePointer(first);
    Input::Get().TurnWheel({0, -50});
    Frames();
    EXPECT_EQ(list.verticalNormalizedPosition(), 0);
    Drag(MiddleOf("Thumb"), MiddleOf("Thumb") + Vec2{0, 300});
    EXPECT_EQ(list.verticalNormalizedPosition(), 1);
}

TEST_F(GalleryTest, AFieldEditsWholeCharactersWhileItsHandlerRewritesThem) {
    auto& field = The<InputField>("Name");
    field.onValueChanged.Add(this, [&](const std::string& text) { field.SetText(Utf8::ToUpper(text)); });
    Press({{.text = "unheard"}});
    Tap(MiddleOf("Name"));
    // Raised by the handler, the text goes from PEÑÓN to PEÑN, as Backspace takes the letter
    // before the caret, then to PEÑAN, to EÑAN after Delete at the start, and at last to <B>EÑAN.
    // The caret has to keep its place through each rewriting.
    Press(
        {{.text = "peñón"}, {Key::Left}, {Key::Backspace}, {.text = "a"}, {Key::Home}, {Key::Delete}, {.text = "<b>"}});
    EXPECT_EQ(field.text(), "<B>EÑAN");
    EXPECT_EQ(The<Label>("Name/Text").plainText(), "<B>EÑAN");

    // The limit is 24 characters, not bytes: Ñ and 23 W are kept of the 41 typed.
    Press({{.key = Key::A, .control = true}, {.text = "ñ" + std::string(40, 'w')}});
    EXPECT_EQ(field.text(), "Ñ" + std::string(23, 'W'));
    EXPECT_TRUE(The("Name/Window").PixelRect().Contains(MiddleOf("Name/Caret")));
}

TEST_F(GalleryTest, TheFocusMovesByTabAndEndsWithItsField) {
    auto& password = The<InputField>("Password");
    password.onSubmit.Add(this, [this](const std::string& text) { _heard.push_back(text); });
    The<InputField>("Name").Focus();
    Press({{Key::Tab}, {.text = "!"}, {Key::Return}});
    EXPECT_THAT(Heard(), ElementsAre("añejo!"));
    // The field holds "añejo" at first, so with the "!" its six characters show as six dots.
    EXPECT_EQ(The<Label>("Password/Text").text(), "••••••");
    EXPECT_TRUE(Input::textEntry().value().isPassword);

    password.node().Destroy();
    Frames();
    EXPECT_FALSE(Input::textEntry());
}

}  // namespace

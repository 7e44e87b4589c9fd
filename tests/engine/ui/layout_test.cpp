/*
 * Checks where widgets end up, mostly as "x,y widthxheight" strings from Box. Each test shows
 * markup on the 1280x720 screen, where one layout unit is one pixel, then changes the resolution,
 * the tree or a text and reads the boxes again. Some changes are read back with no frame in
 * between, so the layout must be up to date whenever it is asked for.
 */
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "widget_test.h"

namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, AnchorsPlaceAWidget) {
    // Four margins go left, top, right, bottom: '10,20,30,40' leaves 1280 - 40 by 720 - 60 with
    // the corner at 10,40. Two go horizontal, vertical. Four anchor numbers are the minimum and
    // maximum corners as fractions of the parent.
    const std::pair<std::string, std::string> cases[] = {
        {"", "0,0 1280x720"},
        {"margin='10,20,30,40'", "10,40 1240x660"},
        {"size='200,100'", "540,310 200x100"},
        {"maxWidth='1000'", "140,0 1000x720"},
        {"anchor='top-right' size='200,100' margin='16'", "1064,604 200x100"},
        {"anchor='bottom-left' size='200,100' position='5,7'", "5,7 200x100"},
        {"anchor='stretch-top' height='50' margin='10,5'", "10,665 1260x50"},
        {"anchor='center' pivot='bottom' size='200,100' scale='2'", "440,360 400x200"},
        {"anchor='0.25,0,0.5,0.5'", "320,0 320x360"},
    };
    for (const auto& [attributes, box] : cases) {
        Node& screen = Show("<Widget name='A' " + attributes + "/>");
        EXPECT_EQ(Box("A"), box) << attributes;
        // Removed at once, so that the next case finds its own "A" and not this one.
        screen.DestroyImmediate();
    }
}

TEST_F(LayoutTest, TheScreenIs720HighAndLetterboxedWhenNarrow) {
    Show("<Widget name='A' anchor='top-right' size='100'/>");
    platform().SetResolution({2400, 1080});
    Frames();
    EXPECT_EQ(The("Screen").size(), (Vec2{1600, 720}));
    // The scale is 1080 / 720 = 1.5, so 100 units become 150 pixels.
    EXPECT_EQ(Box("A"), "2250,930 150x150");

    platform().SetResolution({480, 800});
    Frames();
    EXPECT_EQ(The("Screen").size(), (Vec2{960, 720}));
    // The width stops shrinking at 960 units, which makes the scale 0.5 and the picture 480x360.
    // It sits between two bands of 220 pixels, so its top is at 580 and the widget starts at 530.
    EXPECT_EQ(Box("A"), "430,530 50x50");
}

TEST_F(LayoutTest, GroupsShareRoomAndFollowTheirChildren) {
    Show(R"(<Widget name="Row" anchor="bottom-left" size="520,120"><Row padding="10" spacing="20"/>
              <Widget name="A" size="100,40"/> <Widget name="B" flex="1"/> <Widget name="C" flex="2"/>
              <Widget name="Free" ignoreLayout="true" size="10"/>
            </Widget>
            <Widget name="Grid" anchor="top-left" width="210"><Grid columns="2" spacing="10"/>
              <Widget height="30"/> <Widget height="50"/> <Widget name="Third" height="20"/>
            </Widget>)");
    EXPECT_EQ(Box("A"), "10,40 100x40");
    // Of 520, padding takes 20, spacing 40 and A 100. The remaining 360 is split 1 to 2, giving B
    // 120 and C 240.
    EXPECT_EQ(Box("B"), "130,10 120x100");
    EXPECT_EQ(Box("C"), "270,10 240x100");
    EXPECT_EQ(Box("Free"), "255,55 10x10");
    // The first grid row is as high as its tallest cell, 50. With 10 of spacing and this 20, the
    // grid reaches down to 720 - 80 = 640.
    EXPECT_EQ(Box("Third"), "0,640 100x20");

    The("B").node().SetActive(false);
    // An inactive child gives up its spacing too: 500 - 100 - 20 = 380.
    EXPECT_EQ(Box("C"), "130,10 380x100");
    The("A").node().SetParent(&The("Grid").node());
    EXPECT_EQ(Box("C"), "10,10 500x100");
    // A brings its height of 40 to the second row: 50 + 10 + 40 = 100.
    EXPECT_EQ(Box("Grid"), "0,620 210x100");
}

TEST_F(LayoutTest, APanelGrowsWithItsTextUpToItsLimitsAndThenReportsOverflow) {
    Show(R"(<Widget name="Panel" anchor="center" maxWidth="300" maxHeight="200"><Column padding="10"/>
              <Widget><Row/><Widget size="20"/><Widget name="Text"><Label text="Sí" size="20"/></Widget></Widget>
            </Widget>)");
    EXPECT_LT(The("Panel").size().x, 80);
    EXPECT_FLOAT_EQ(The("Panel").size().y, 44);

    auto& label = The<Label>("Text");
    label.SetText("El condado necesita un puente nuevo");
    // The width stops at maxWidth, so the text wraps and the panel grows from 44 to 70 high, still
    // centred.
    EXPECT_EQ(Box("Panel"), "490,325 300x70");
    EXPECT_EQ(label.layout().size(), 20);
    EXPECT_THAT(ListOverflowingLabels(), testing::IsEmpty());

    label.SetText(std::string(20, '\n') + "fin");
    // Twenty-one lines cannot fit in the 180 units inside the padding.
    EXPECT_EQ(The("Panel").size().y, 200);
    EXPECT_THAT(ListOverflowingLabels(), testing::ElementsAre(testing::StartsWith("Screen/Panel")));
}

TEST_F(LayoutTest, TheLongestLabelGivesWayFirst) {
    Show(R"(<Widget anchor="left" width="300"><Row/>
              <Widget name="Short"><Label text="Costo total"/></Widget>
              <Widget name="Long"><Label text="Cuarenta y cinco mil dólares, que se pagan una sola vez"/></Widget>
            </Widget>)");
    EXPECT_EQ(The<Label>("Short").layout().lineCount(), 1);
    EXPECT_NEAR(The("Long").PixelRect().max().x, 300, 0.01f);
    EXPECT_FALSE(The<Label>("Long").Overflows());
}

TEST_F(LayoutTest, AnimatedSizesAreLaidOut) {
    Show(R"(<Widget anchor="bottom-left"><Row/><Widget name="A" size="10"/><Widget name="B" size="10"/>
              <Animator><State name="Grow"><Track node="A" property="RectTransform.width" keys="0: 10; 0.2: 90"/></State></Animator>
            </Widget>)");
    // Runs past the last key at 0.2, so A stands at 90 and pushes B there.
    RunFor(0.5f);
    EXPECT_EQ(Box("B"), "90,0 10x10");
}

}  // namespace

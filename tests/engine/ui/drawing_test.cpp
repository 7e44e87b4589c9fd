/*
 * Draws UI markup and checks single pixels of the result, or, for zooming text, the number of
 * pages in the glyph cache. The fixture turns graphics on before its first frame, then each test
 * builds its widgets, renders and reads back. Positions count from the bottom left, as the
 * layout's do, and Shade converts them to bitmap rows.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "widget_test.h"

namespace {

class WidgetDrawingTest : public WidgetTest {
protected:
    void SetUp() override {
        platform().EnableGraphics();
        Frames();
    }

    /// The pixel, counted from the bottom left, as "rgb" with each channel from 0 to 4.
    static std::string Shade(const Bitmap& picture, int x, int y) {
        // Bitmap rows run from the top, so y = 0 reads row height - 1.
        const Pixel pixel = picture.At(x, picture.height - 1 - y);
        std::string shade;
        // Adding 32 rounds to the nearest step: 128 gives 160 / 64 = 2 and 255 gives 4, so small
        // blending differences do not change the string.
        for (int channel : {pixel.r, pixel.g, pixel.b}) shade += std::to_string((channel + 32) / 64);
        return shade;
    }
};

TEST_F(WidgetDrawingTest, FiguresAreSortedFadedAndClippedInTheirPlace) {
    Show(R"(<Widget anchor="bottom-left" size="100"><ClipRect/><CanvasGroup alpha="0.5"/>
              <Node scale="72" position="50,50">
                <Sprite sprite="ui/circle-large" color="#00ff00" sortingOrder="1"/>
                <Sprite sprite="ui/circle-large" color="#ff0000"/>
              </Node>
            </Widget>
            <Widget anchor="bottom-left" size="20"><Image color="#0000ff"/></Widget>)");
    const Bitmap picture = Renderer::Get().CaptureScreen();
    // Red has the lower sorting order and is drawn first: half of it over black leaves 128. Green
    // at half then cuts red to 64 and adds 128, hence "120".
    EXPECT_EQ(Shade(picture, 50, 50), "120");
    EXPECT_EQ(Shade(picture, 110, 50), "000");
    EXPECT_EQ(Shade(picture, 10, 10), "004");
}

TEST_F(WidgetDrawingTest, ARoundFillSweepsFromTheTop) {
    Show(R"(<Widget anchor="bottom-left" size="100"><Image fill="clockwise" fillAmount="0.625"/></Widget>)");
    const Bitmap picture = Renderer::Get().CaptureScreen();
    EXPECT_EQ(Shade(picture, 90, 90), "444");
    // The fill covers 0.625 * 360 = 225 degrees clockwise. This pixel lies at about 207 degrees
    // from the top, the next one at about 243.
    EXPECT_EQ(Shade(picture, 30, 10), "444");
    EXPECT_EQ(Shade(picture, 10, 30), "000");
    EXPECT_EQ(Shade(picture, 40, 90), "000");
}

TEST_F(WidgetDrawingTest, ACamerasCanvasGoesToItsTextureAndNotTheScreen) {
    Build(R"(<Node><Node name="Printer"><Camera enabled="false"/></Node>
               <Widget><Canvas camera="Printer"/><Widget anchor="stretch-right" width="480"><Image/></Widget></Widget>
             </Node>)");
    auto& camera = The<Camera>("Printer");
    camera.SetTarget(std::make_shared<RenderTexture>(200, 150));
    camera.Render();
    const Bitmap picture = camera.target()->ReadPixels();
    // The 200x150 target shows a canvas 960 by 720, so the 480 wide widget covers the right half,
    // from x = 100.
    EXPECT_EQ(Shade(picture, 98, 75), "000");
    EXPECT_EQ(Shade(picture, 102, 75), "444");
    EXPECT_EQ(Shade(Renderer::Get().CaptureScreen(), 1200, 300), "000");
    EXPECT_EQ(Ui::Get().WidgetAt({150, 75}), nullptr);
}

TEST_F(WidgetDrawingTest, ZoomingTextDoesNotFillTheGlyphCache) {
    platform().SetResolution({320, 240});
    Show(
        R"(<Widget name="Title"><Label size="200" text="ABCDEFGHIJKLMNOPQRSTUVWXYZ" minSize="200" wrap="false"/></Widget>)");
    for (float scale = 1; scale < 1.6f; scale += 0.01f) {
        The("Title").node().SetLocalScale(scale);
        Frames();
        Renderer::Get().CaptureScreen();
        // A page added at some scale stops the loop and names that scale.
        ASSERT_EQ(Ui::Get().glyphs().pageCount(), 1u) << scale;
    }
}

}  // namespace

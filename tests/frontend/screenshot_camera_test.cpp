/*
 * Checks that a screenshot holds what its own camera sees, the right way up, and that the camera
 * has no target afterwards.
 */
#include "frontend/screenshot_camera.h"

#include <gtest/gtest.h>

#include "engine/data/template.h"
#include "engine/platform/base64.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "playtest/driver.h"

TEST(ScreenshotCameraTest, PrintsWhatItsCameraSeesUprightAndGivesTheCameraBack) {
    Driver driver({.scene = "Avatars", .graphics = true});
    const Node& rig =
        Template::FromXml(R"(<Node position="100,0,-20"><Camera backgroundColor="#0000ff"/><ScreenshotCamera/>
        <Sprite sprite="ui/circle-large" color="#ff0000" position="0,2.5,20"/></Node>)")
            ->Instantiate();
    rig.GetComponent<ScreenshotCamera>()->PrintScreen();
    driver.Frames();

    const Bitmap picture = DecodePng(Base64::Decode(rig.GetComponent<ScreenshotCamera>()->lastPrint()).value());
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(1024, 768));
    // The red circle lies above the camera's axis, so it belongs a quarter of the way down the 768
    // rows; an upside-down picture would swap these two colours.
    EXPECT_EQ(picture.At(512, 192), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(512, 576), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(rig.GetComponent<Camera>()->target(), nullptr);
}

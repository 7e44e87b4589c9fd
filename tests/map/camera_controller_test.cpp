/*
 * Checks how the camera rig moves, zooms, shakes and shifts the colours of the picture over time.
 * The fixture registers the map components before it builds the rig from its template, then counts
 * finished moves, zooms and shakes in one shared counter. A test can therefore tell how many of
 * them finished, but not which.
 */
#include "map/camera/camera_controller.h"

#include "engine/data/component_registry.h"
#include "engine/render/camera.h"
#include "map/camera/screen_effects.h"
#include "map/components.h"
#include "support/engine_test.h"

namespace {

class CameraControllerTest : public EngineTest {
protected:
    CameraControllerTest() {
        RegisterMapComponents(ComponentRegistry::Get());
        rig = Build(R"(<Node template="Prefabs/CameraRig"/>)").GetComponent<CameraController>();
        camera = Camera::main();
        for (auto* event : {&rig->onMoveComplete, &rig->onZoomComplete, &rig->onShakeComplete}) {
            event->Add(this, [this] { ++completions; });
        }
        Frames();
    }

    Handle<CameraController> rig;
    Handle<Camera> camera;
    int completions = 0;
};

TEST_F(CameraControllerTest, ATweenWithoutDurationEndsDuringTheCall) {
    rig->Zoom(2, 0);
    // A curve whose single key is at time 0 has no length, so it counts as a tween without
    // duration.
    rig->MoveTo({1, 2, -20}, Curve{{{0, 0}}});
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(camera->orthographicSize(), 2);
    EXPECT_EQ(camera->node().position(), Vec3(1, 2, -20));
}

TEST_F(CameraControllerTest, ATweenReplacesOnlyItsOwnKindAndOutlastsTheRigBeingSwitchedOff) {
    rig->MoveTo({4, 0, -20}, 1);
    rig->Zoom(1, 1);
    RunFor(0.5f);
    // The zoom starts at 5 and is halfway to 1, which makes 3.
    EXPECT_NEAR(camera->orthographicSize(), 3, 0.2f);

    rig->Zoom(8, 1);
    rig->node().SetActive(false);
    RunFor(1.2f);
    // One move and the second zoom. The zoom that was replaced does not report.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(camera->orthographicSize(), 8);
    EXPECT_EQ(camera->node().position().x, 4);
}

TEST_F(CameraControllerTest, ACurveSetsTheDurationButIsSampledFromZeroToOne) {
    rig->Zoom(1, Curve{{{0, 0}, {2, 1}}});
    RunFor(1);
    // One second is half of the curve's two, so it is sampled at 0.5 and gives 0.25. From 5
    // towards 1 that is 5 - 4 * 0.25 = 4.
    EXPECT_NEAR(camera->orthographicSize(), 4, 0.1f);
    RunFor(1.1f);
    EXPECT_EQ(camera->orthographicSize(), 1);
}

TEST_F(CameraControllerTest, TweensEndWithTheirRig) {
    rig->Zoom(1, 1);
    rig->Shake(1, 1, 2);
    rig->node().DestroyImmediate();
    RunFor(1.2f);
    EXPECT_EQ(completions, 0);
}

TEST_F(CameraControllerTest, AShakeAlwaysComesBackToRest) {
    const Vec3 rest = camera->node().position();
    rig->Shake(0.4f, 1, 4);
    Frames(2);
    EXPECT_FLOAT_EQ(camera->node().position().x, 0.2f);
    rig->StopShake();
    RunFor(1.5f);
    EXPECT_EQ(camera->node().position(), rest);
    // A shake that is stopped returns to rest without counting as complete.
    EXPECT_EQ(completions, 0);

    // Zero is the edge case for the smoothness. Both shakes run to their end, hence two
    // completions.
    for (const int smoothness : {4, 0}) {
        rig->Shake(0.4f, 1, smoothness);
        RunFor(1.5f);
        EXPECT_EQ(camera->node().position(), rest);
    }
    EXPECT_EQ(completions, 2);
}

TEST_F(CameraControllerTest, EffectsRunOnlyWhileTheyChangeThePicture) {
    const auto& tint = *camera->GetComponent<PhotoshopColorEffect>();
    const auto& drain = *camera->GetComponent<DesaturationEffect>();
    EXPECT_FALSE(tint.enabled() || drain.enabled());

    rig->ShiftColor(Color::Clear(), {1, 0, 0, 0.5f}, 0.2f);
    rig->ShiftSaturation(1, 0, 1);
    RunFor(0.5f);
    EXPECT_TRUE(tint.enabled() && drain.enabled());

    // Without a starting value the shift goes on from the present state, so the checks right after
    // it still find both effects at half strength.
    rig->ShiftColor(Color::Clear(), 1);
    rig->ShiftSaturation(1, 1);
    EXPECT_EQ(tint.color().a, 0.5f);
    EXPECT_NEAR(drain.saturation(), 0.5f, 0.05f);
    RunFor(1.1f);
    EXPECT_FALSE(tint.enabled() || drain.enabled());
}

}  // namespace

/*
 * Renders the county in both editions and judges the picture: draw calls, gaps in the landscape,
 * the baked map, the reach of things to tap and text that overflows. Each test begins with OpenAt,
 * which opens the edition and turns graphics on before it sets the screen size. Points of the map
 * are turned into pixels through the main camera, so a check depends on where that camera stands.
 */
#include "engine/render/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/inspection.h"
#include "support/county_test.h"

using testing::IsEmpty;

namespace {

class CountyPictureTest : public CountyTest, public testing::WithParamInterface<const char*> {
protected:
    void OpenAt(int width, int height) {
        Open(GetParam());
        stage->platform().EnableGraphics();
        stage->Resize({width, height});
        Frames();
    }

    static Bitmap Screenshot() { return Renderer::Get().CaptureScreen(); }

    static Pixel ColorAt(Vec2 point) {
        const Vec2 pixel = game().camMain().WorldToScreen({point, 0});
        const Bitmap screen = Screenshot();
        // Screen points count y from the bottom and bitmap rows from the top, so on a screen 720
        // high a point at y 700 is in row 20.
        return screen.At(RoundToInt(pixel.x), screen.height - RoundToInt(pixel.y));
    }

    /// A square of a finger's size round the point lies on a 960 by 720 screen, clear of the display's panels.
    static bool IsInReach(Vec2 point) {
        // As x, y, width and height, with y running up: the first panel spans the full width from
        // 644 to the top edge at 720.
        const Rect panels[] = {{0, 644, 960, 76}, {0, 0, 266, 86}, {290, 0, 380, 80}, {880, 0, 80, 80}};
        const Vec2 pixel = game().camMain().WorldToScreen({point, 0});
        const Rect finger{pixel.x - 30, pixel.y - 30, 60, 60};
        return finger.x >= 0 && finger.max().x <= 960 &&
               std::all_of(std::begin(panels), std::end(panels),
                           [&](const Rect& panel) { return panel.Intersection(finger).empty(); });
    }
};

INSTANTIATE_TEST_SUITE_P(Editions, CountyPictureTest, testing::Values("AMB", "QS"));

TEST_P(CountyPictureTest, TheBuiltMapWithFiveWalkersTakesAtMostTwentyDrawCalls) {
    OpenAt(1280, 720);
    BuildEverything();
    player().EnableHighlight();
    std::vector<Resident*> residents;
    for (const char* stop : {"At_75_-15", "At_-166_75", "At_225_135", "At_225_-15", "At_-75_-165"}) {
        residents.push_back(&SpawnAt(Find(stop)));
    }
    // Sent off together once all have been spawned, so that the five walk at the same time.
    for (Resident* resident : residents) resident->GotoExit();

    stage->platform().drawsEveryFrame = true;
    for (int frame = 0; frame < 30; ++frame) {
        Frames();
        // A frame that drew nothing would pass the upper limit without proving anything.
        ASSERT_GT(Renderer::Get().drawCalls(), 0);
        ASSERT_LE(Renderer::Get().drawCalls(), 20) << "in frame " << frame;
    }
}

TEST_P(CountyPictureTest, TheLandscapeFillsTheWidestScreenAlsoWhenZoomedIn) {
    OpenAt(800, 360);
    // Magenta stands out from the landscape, so a pixel of exactly this colour is one that nothing
    // has covered.
    const Color nothing{1, 0, 1, 1};
    game().camMain().SetBackgroundColor(nothing);
    game().staticMapRenderer().UpdateTexture(false);
    const auto gaps = [&] {
        const Bitmap screen = Screenshot();
        return std::count(screen.pixels.begin(), screen.pixels.end(), Pixel::From(nothing));
    };
    EXPECT_EQ(gaps(), 0);

    game().camMain().SetOrthographicSize(3);
    for (const Building* building : map().node().GetComponentsInChildren<Building>()) {
        // A smaller size means a closer view. Each building's zoom point is tried because one near
        // the edge could bring the end of the landscape into view.
        game().camMain().node().SetPosition({building->zoomPoint().xy(), -20});
        EXPECT_EQ(gaps(), 0) << building->node().name;
    }
}

TEST_P(CountyPictureTest, OnlyAFullBakeHoldsThePlayerAndABoughtRoadIsBakedAtOnce) {
    OpenAt(960, 720);
    const Vec2 face = player().position() + Vec2{0, 0.6f};
    // Bakes with or without everything and reads the same spot both times, so a difference can
    // only come from the player's face.
    const auto bakedAtFace = [&](bool renderAll) {
        map().DisableBasicMode();
        game().staticMapRenderer().UpdateTexture(renderAll);
        map().EnableBasicMode();
        return ColorAt(face);
    };
    EXPECT_NE(bakedAtFace(true), bakedAtFace(false));

    map().DisableBasicMode();
    const Vec2 newRoad = Find("At_-365_-75").position().xy();
    // Has to be read before the purchase, as the road is painted over this spot.
    const Pixel grass = ColorAt(newRoad);
    map().UnlockExpansion(0);
    EXPECT_GT(grass.g, grass.b + 40);
    // Grass has more green than blue and the road more blue than green. No update is asked for in
    // between, so the purchase itself has to bake the map.
    EXPECT_GT(ColorAt(newRoad).b, ColorAt(newRoad).g);
}

TEST_P(CountyPictureTest, EverythingToTapIsInReachOnTheNarrowestScreen) {
    OpenAt(960, 720);
    BuildEverything();
    for (const Collider* target : map().node().GetComponentsInChildren<Collider>()) {
        EXPECT_TRUE(IsInReach(target->worldCenter())) << target->node().path();
    }
    for (const Waypoint* waypoint : map().waypointManager().waypoints()) {
        // People stand with their feet on the waypoint, so the place to tap them is half a unit
        // higher.
        EXPECT_TRUE(IsInReach(waypoint->node().position().xy() + Vec2{0, 0.5f})) << waypoint->node().name;
    }
}

TEST_P(CountyPictureTest, NoTextLeavesItsCardInEitherLanguage) {
    OpenAt(960, 720);
    for (const char* language : {"en", "es"}) {
        UseLanguage(language);
        for (Building* building : map().node().GetComponentsInChildren<Building>()) building->ExpandTooltip();
        for (int funds : {-10'000'000, 10'000'000}) {
            game().ChangeFunds(funds, {});
            // The comparison gives index 0 in the first round and 1 in the second, so each round
            // opens a card that is closed at that moment.
            TapWidget(*map().expansions()[funds > 0]->node().Find("Sign"));
            RunFor(1);
            EXPECT_THAT(ListOverflowingLabels(), IsEmpty());
        }
    }
}

}  // namespace

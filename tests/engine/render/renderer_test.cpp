/*
 * Checks the renderer by drawing small scenes and reading back pixels. The fixture supplies a blue
 * background and a camera that sees only the "Default" layer; tests add squares, and Seen draws a
 * new picture and returns the pixel at a world position. The camera shows 10 units of height, so
 * the usual 160 x 100 screen has 10 pixels to a unit. Later tests cover baked pictures, texture
 * uploads, a lost context and the merging of draw calls.
 */
#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/screen_effect.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/util/random.h"
#include "support/pixel_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel WHITE{255, 255, 255, 255};

std::shared_ptr<Texture> Plain(Pixel pixel) { return std::make_shared<Texture>(Bitmap(1, 1, pixel)); }

// Goes round the rectangle from its minimum corner, along x first; a different order would cross
// the quad.
Batch::Corners CornersOf(Rect rect) { return {rect.min(), {rect.max().x, rect.y}, rect.max(), {rect.x, rect.max().y}}; }

class Filter : public ScreenEffect {
public:
    // The expression is GLSL that yields a vec4. It can use c, the colour of the picture so far.
    explicit Filter(const std::string& expression)
        : _material(std::make_shared<Shader>(
              "filter", "void main() { vec4 c = texture(_MainTex, uv); fragColor = " + expression + "; }")) {}

    // The pointer refers to a member and is valid only as long as the effect itself.
    const Material* PrepareMaterial() override { return &_material; }

private:
    Material _material;
};

class RendererTest : public PixelTest {
protected:
    RendererTest() { Resize(160, 100); }

    SpriteRenderer& Square(Pixel pixel, Vec3 position, float side = 2) {
        auto& renderer = Node::Create("Square").AddComponent<SpriteRenderer>();
        renderer.SetSprite(std::make_shared<Sprite>(Plain(pixel)));
        renderer.SetSize(Vec2{side, side});
        renderer.node().SetPosition(position);
        return renderer;
    }

    // Captures anew on each call, so a change made between two calls shows in the second.
    Pixel Seen(Vec2 point) {
        Capture();
        return At(camera.WorldToScreen({point, 0}));
    }

    Camera& camera =
        *Build(R"(<Node><Camera backgroundColor="#0000ff" cullingMask="Default"/></Node>)").GetComponent<Camera>();
};

TEST_F(RendererTest, SortsByLayerThenOrderThenDepth) {
    SpriteRenderer& red = Square(RED, {0, 0, 1});
    SpriteRenderer& green = Square(GREEN, {0, 0, 2});
    // Both squares have the same layer and order, so depth decides, and the smaller z lies in
    // front. The steps below then let order overrule depth, and layer overrule order.
    EXPECT_EQ(Seen({}), RED);
    green.SetSortingOrder(1);
    EXPECT_EQ(Seen({}), GREEN);
    red.SetSortingLayer(SortingLayer::Foreground);
    EXPECT_EQ(Seen({}), RED);
}

TEST_F(RendererTest, LeavesOutWhatIsCulledDisabledOrClaimed) {
    Node& canvas = Node::Create("Canvas");
    SpriteRenderer& square = Square(RED, {});
    square.node().layer = "Elsewhere";
    EXPECT_EQ(Seen({}), BLUE);
    square.node().layer = "Default";
    square.SetEnabled(false);
    EXPECT_EQ(Seen({}), BLUE);
    square.SetEnabled(true);
    // The extra node shows that a claim reaches all the way down, not just to direct children.
    square.node().SetParent(&Node::Create("Between", &canvas));
    Renderer::Get().Claim(canvas);
    EXPECT_EQ(Seen({}), BLUE);
    Renderer::Get().Unclaim(canvas);
    EXPECT_EQ(Seen({}), RED);
}

TEST_F(RendererTest, BlendsTextureColourAndOpacity) {
    SpriteRenderer& square = Square({255, 255, 255, 128}, {}, 40);
    // An alpha of 128 / 255 mixes white and blue about evenly: red and green rise to 128 while
    // blue stays full.
    EXPECT_THAT(Seen({}), IsRgb(128, 128, 255));
    square.SetColor({1, 0, 0, 1});
    square.SetOpacity(0.5f);
    // Opacity multiplies the texture's alpha: 0.5 * 128 / 255 is about 0.25, giving 64 of red and
    // leaving 191 of blue.
    EXPECT_THAT(Seen({}), IsRgb(64, 0, 191));
}

TEST_F(RendererTest, LetterboxesNarrowAndWideScreens) {
    // The scale flattens the square to 2 units, from y = 3 to y = 5, so it forms a band along the
    // top edge.
    Square(RED, {0, 4, 0}, 100).node().SetLocalScale({1, 0.02f, 1});
    Resize(120, 150);
    // The narrowest picture is 4:3, so a width of 120 gives a height of 90, and the other 60 lines
    // make two bars of 30.
    EXPECT_EQ(Renderer::Get().viewport(), (Rect{0, 30, 120, 90}));
    EXPECT_EQ(Seen({0, 4.9f}), RED);
    EXPECT_THAT((std::vector{At({60, 120}), At({60, 30}), At({60, 29})}), ElementsAre(BLACK, BLUE, BLACK));

    Resize(300, 90);
    Capture();
    // The picture is at most 200 pixels wide for 90 lines, so it covers columns 50 to 249.
    EXPECT_THAT((std::vector{At({49, 81}), At({50, 81}), At({249, 81}), At({250, 81})}),
                ElementsAre(BLACK, RED, RED, BLACK));
    camera.node().SetPosition({3, 1, -10});
    const Vec3 corner = camera.ScreenToWorld({150, 90});
    // The top of the picture is 5 units above the camera's y of 1, and the point keeps the
    // camera's own z.
    EXPECT_LT((corner - Vec3{3, 6, -10}).length(), 1e-4);
}

TEST_F(RendererTest, EffectsApplyInOrderAndSpareTheOverlayAndTheBars) {
    Resize(120, 150);
    Square(RED, {0, 4, 0});
    camera.node().AddComponent<Filter>("vec4(c.rgb * 0.5, 1.0)");
    Filter& invert = camera.node().AddComponent<Filter>("vec4(1.0 - c.rgb, 1.0)");
    Renderer::Get().onDrawOverlay.Add(this, [](Batch& batch) {
        batch.Quad(nullptr, CornersOf({0, 0, 9, 150}), {}, {});
    });

    // Red is halved to 128 and then inverted to 127, while green and blue go from 0 to 255. In the
    // other order red would end at 0.
    EXPECT_THAT(Seen({0, 4}), IsRgb(127, 255, 255));
    EXPECT_THAT(Seen({0, -4}), IsRgb(255, 255, 127));
    // White at the left shows that the overlay is drawn after the effects. It is cut off at the
    // viewport, so the bar above stays black, and the inversion does not reach the bars.
    EXPECT_THAT((std::vector{At({4, 75}), At({4, 140}), At({60, 140})}), ElementsAre(WHITE, BLACK, BLACK));
    invert.SetEnabled(false);
    EXPECT_THAT(Seen({0, 4}), IsRgb(128, 0, 0));
}

TEST_F(RendererTest, ABrokenShaderIsReportedOnce) {
    Square(RED, {}).SetMaterial(
        std::make_shared<Material>(std::make_shared<Shader>("bad.frag", "void main() { oops }")));
    // The object with the broken shader is left out and the rest of the picture is still drawn.
    EXPECT_EQ(Seen({}), BLUE);
    EXPECT_EQ(Seen({}), BLUE);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.frag")));
}

TEST_F(RendererTest, AnInactiveCameraRendersOnDemandAndItsPictureIsUpright) {
    SpriteRenderer& square = Square(RED, {-4, 4, 0});
    square.node().layer = "Baked";
    square.SetOpacity(0.5f);
    auto& baker = *Build(R"(<Node active="false"><Camera backgroundColor="#00000000" cullingMask="Baked"/></Node>)")
                       .GetComponent<Camera>();
    baker.SetTarget(std::make_shared<RenderTexture>(50, 50));
    baker.Render();

    const Bitmap baked = baker.target()->ReadPixels();
    // The target has 5 pixels to a unit, so the square fills columns and rows 0 to 9. Row 0 is the
    // top, and the colour comes back undimmed beside its alpha.
    EXPECT_THAT(baked.At(5, 5), IsRgba(255, 0, 0, 128));
    EXPECT_EQ(baked.At(5, 45), Pixel());
    Square(WHITE, {}, 10).SetSprite(std::make_shared<Sprite>(baker.target()));
    // The main camera cannot see the "Baked" square itself, so this colour comes from the baked
    // picture, blended over blue.
    EXPECT_THAT(Seen({-4, 4}), IsRgb(128, 0, 127));
    EXPECT_EQ(Seen({-4, -4}), BLUE);
}

// The screen shows a building and a head; a bake shares the building's page and adds two large backdrops, which
// with the screen's pages are more than the atlas budget.
TEST_F(RendererTest, APictureDrawnApartPushesOutTheScreensPagesAndTakesItsOwnAway) {
    // Makes Frames() draw, which loads the pages of the sprites in view and is needed for the
    // counts below.
    platform().drawsEveryFrame = true;
    SpriteLibrary& library = SpriteLibrary::Get();
    const auto draw = [&](const char* name, Layer layer) {
        SpriteRenderer& sprite = Square(WHITE, {}, 1);
        sprite.SetSprite(library.Create(name));
        sprite.node().layer = layer;
    };
    draw("map/department/safetyAMB", "Default");
    Frames();
    const size_t building = library.loadedPixels();
    draw("people/head/FemaleLong/back", "Default");
    Frames();
    const size_t screen = library.loadedPixels();
    ASSERT_GT(screen, building);
    ASSERT_GT(building, 0u);

    auto& baker = *Build(R"(<Node active="false"><Camera cullingMask="Baked"/></Node>)").GetComponent<Camera>();
    baker.SetTarget(std::make_shared<RenderTexture>(50, 50));
    for (const char* name : {"map/department/safetyAMB", "themes/ambrel/middle", "themes/quessa/middle"}) {
        draw(name, "Baked");
    }
    {
        // The scope matters: pages loaded for the bake are dropped when this object is destroyed.
        const SpriteLibrary::DrawingApart apart;
        baker.Render();
        EXPECT_GT(library.loadedPixels(), screen);
    }
    // Only the building's page is left: the bake shared it, but pushed the head's page out. The
    // next frame loads the head again.
    EXPECT_EQ(library.loadedPixels(), building);
    Frames();
    EXPECT_EQ(library.loadedPixels(), screen);

    // Drawn as part of the frame, a bake keeps its pages beside the screen's.
    baker.Render();
    EXPECT_GT(library.loadedPixels(), 2 * screen);
}

TEST_F(RendererTest, ChangedPixelsShowAndOutliveTheContext) {
    auto glyphs = std::make_shared<Texture>(3, 2, Texture::Format::Coverage, Texture::Filter::Point);
    SpriteRenderer& square = Square(WHITE, {}, 6);
    square.SetSprite(std::make_shared<Sprite>(glyphs));
    square.SetColor({1, 0, 0, 1});
    // Coverage starts at zero and acts as opacity, so nothing shows yet.
    EXPECT_EQ(Seen({2, -2}), BLUE);
    // Six units over 3 x 2 texels make each one 2 wide and 3 high. Column 2 of row 1 is therefore
    // at the lower right, around (2, -2).
    glyphs->SetPixels(2, 1, 1, 1, std::array<uint8_t, 1>{255});
    glyphs->SetPixels(0, 0, 1, 1, std::array<uint8_t, 1>{128});
    EXPECT_THROW(glyphs->SetPixels(3, 0, 1, 1, std::array<uint8_t, 1>{}), std::out_of_range);
    EXPECT_EQ(Seen({2, -2}), RED);
    EXPECT_THAT(Seen({-2, 2}), IsRgb(128, 0, 127));

    const Bitmap before = picture();
    int resets = 0;
    Renderer::Get().onContextReset.Add(this, [&] { ++resets; });
    Renderer::Get().HandleContextLost();
    // Without a context nothing is drawn; the next frame builds a new one.
    EXPECT_EQ(Seen({2, -2}), Pixel());
    Frames();
    Capture();
    EXPECT_EQ(resets, 1);
    // The texture was not filled again, so its pixels must have been kept outside the graphics
    // context.
    EXPECT_TRUE(picture().pixels == before.pixels);
}

TEST_F(RendererTest, HeldChangesWaitToBeSentButAContextOfItsOwnGetsThemAll) {
    auto palette = std::make_shared<Texture>(1, 2, Texture::Format::Rgb, Texture::Filter::Point);
    palette->HoldChanges();
    palette->SendChanges();  // Before GL holds it, this is nothing.
    const auto setRow = [&](int row, Pixel pixel) {
        palette->SetPixels(0, row, 1, 1, std::array<uint8_t, 3>{pixel.r, pixel.g, pixel.b});
    };
    setRow(0, RED);
    SpriteRenderer& square = Square(WHITE, {}, 6);
    square.SetSprite(std::make_shared<Sprite>(palette));
    // The first draw uploads the whole texture, held changes included.
    EXPECT_EQ(Seen({0, 2}), RED);

    setRow(0, GREEN);
    setRow(1, WHITE);
    // The new rows are held back, so the picture still has the red row and the untouched black
    // one.
    EXPECT_EQ(Seen({0, 2}), RED);
    EXPECT_EQ(Seen({0, -2}), BLACK);
    palette->SendChanges();
    EXPECT_EQ(Seen({0, 2}), GREEN);
    EXPECT_EQ(Seen({0, -2}), WHITE);

    setRow(1, RED);
    Renderer::Get().HandleContextLost();
    Frames();
    // This row was never sent, yet it shows, because a new context takes the texture's current
    // pixels.
    EXPECT_EQ(Seen({0, -2}), RED);
}

TEST_F(RendererTest, ABakedSpriteSitsOnItsPivotAtBothDensities) {
    Node& chair = Build(R"(<Sprite sprite="avatars/wheelchair"/>)");
    // At 720 lines and 10 units of height there are 72 pixels to a unit, so these are pixel
    // offsets from the pivot, turned into units.
    const Vec2 hub = Vec2{-6, 81} / 72;
    const Vec2 backrest = Vec2{63, 150} / 72;
    for (const int lines : {720, 1080}) {
        Resize(lines * 4 / 3, lines);
        EXPECT_EQ(SpriteLibrary::Get().highDefinition(), lines > 720);
        EXPECT_THAT(Seen(hub), IsRgb(0xf5, 0xb8, 0x3d));
        EXPECT_THAT(Seen(backrest), IsRgb(0x26, 0x33, 0x4d));
    }
    chair.GetComponent<SpriteRenderer>()->SetFlipX(true);
    EXPECT_EQ(Seen(backrest), BLUE);
    // Flipping mirrors around the pivot, so the backrest moves from x = 0.875 to -0.875.
    EXPECT_THAT(Seen({-backrest.x, backrest.y}), IsRgb(0x26, 0x33, 0x4d));
}

TEST_F(RendererTest, ALineHasItsWidthAroundCorners) {
    // The scale doubles both points and width, so the line reaches 0.5 units to each side. The
    // repeated point makes a segment without direction, which must not spoil the corner.
    Build(R"(<Node scale="2"><LineRenderer points="-2,0 0,0 0,0 0,2" width="0.5" color="#ff0000"/></Node>)");
    for (const Vec2 on : {Vec2{-3, 0.35f}, {0.35f, -0.35f}, {-0.35f, 3}}) EXPECT_EQ(Seen(on), RED);
    for (const Vec2 off : {Vec2{-3, 0.65f}, {0.65f, -0.65f}, {-2, 2}}) EXPECT_EQ(Seen(off), BLUE);
}

TEST_F(RendererTest, ParticlesInWorldSpaceStayBehind) {
    Node& emitter =
        Build(R"(<Node position="-3,0"><ParticleSystem sprite="avatars/wheel" burst="1" size="4" loop="false"
                             lifetime="5" velocity="0,2" worldSpace="true" colors="#ff0000"/></Node>)");
    emitter.SetPosition({3, 0, 0});
    RunFor(1);
    // The particle rises 2 units in a second from where it was born. Had it followed the emitter,
    // it would be at (3, 2).
    EXPECT_THAT(Seen({-3, 2}), IsRgb(0xf5, 0, 0));
}

TEST_F(RendererTest, MergingCallsNeverChangesThePicture) {
    // Two of the textures are translucent, so quads drawn in the wrong order would change the
    // picture.
    const std::array textures{Plain({255, 0, 0, 200}), Plain({0, 255, 0, 120}), Plain(WHITE)};
    bool oneByOne = false;
    Renderer::Get().onDrawOverlay.Add(this, [&](Batch& batch) {
        // Seeded inside the callback, so both captures draw exactly the same quads.
        RandomGenerator random(7);
        const auto anywhere = [&](float side) {
            return Rect{random.Range(-9.f, 160.f), random.Range(-9.f, 100.f), random.Range(1.f, side),
                        random.Range(1.f, side)};
        };
        for (int i = 0; i < 600; ++i) {
            // Every seventh quad gets a clip rectangle, so merging has to cope with clips that
            // come and go.
            batch.SetClip(i % 7 ? std::nullopt : std::optional(anywhere(120)));
            batch.Quad(textures[random.Range(0, 3)].get(), CornersOf(anywhere(14)), {0, 0, 1, 1}, {});
            // Flushing after each quad prevents merging and gives the reference picture.
            if (oneByOne) batch.Flush();
        }
    });
    Capture();
    const Bitmap merged = picture();
    const int mergedCalls = Renderer::Get().drawCalls();
    oneByOne = true;
    Capture();
    EXPECT_TRUE(picture().pixels == merged.pixels);
    // Merging must save more than four fifths of the calls, or it is hardly taking place.
    EXPECT_LT(mergedCalls * 5, Renderer::Get().drawCalls());
}

TEST_F(RendererTest, ClipsToTheRectangle) {
    Renderer::Get().onDrawOverlay.Add(this, [](Batch& batch) {
        batch.SetClip(Rect{10, 10, 20, 20});
        batch.Quad(nullptr, CornersOf({0, 0, 160, 100}), {}, {});
    });
    Capture();
    // The clip covers pixels 10 to 29 both ways; its far edge at 30 is already outside.
    EXPECT_THAT((std::vector{At({9, 10}), At({10, 10}), At({29, 29}), At({29, 30})}),
                ElementsAre(BLUE, WHITE, WHITE, BLUE));
}

}  // namespace

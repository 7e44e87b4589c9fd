/*
 * Renders avatars and reads pixels back to check how a record's colours reach the screen. The
 * manager lends out palettes, which are rows of one atlas texture, and flattened pictures; figures
 * in the world and widgets in the UI borrow them for as long as they show an avatar. The tests
 * follow the colours from record to atlas row to drawn pixel, then use small limits and weak
 * pointers to check sharing, exhaustion, failure and release. A manager has to be built before any
 * figure, widget or palette request.
 */
#include "engine/data/component_registry.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "frontend/avatars/bobble.h"
#include "frontend/avatars/bobble_mgr.h"
#include "frontend/avatars/bobble_ui.h"
#include "frontend/components.h"
#include "support/pixel_test.h"

namespace Varnel {
namespace {

// The record that the tests start from. Most of them change a single property of it, so a
// difference in the result can be traced to that property.
BobbleInfo Sample() {
    BobbleInfo info;
    Fields::Read(ParseXml(R"(<a bodyType="Medium" outfit="Outfit_Blazer" head="Round" face="Calm" hair="Bob"
        accessory="Accessory_Flower" skinTone="Honey" hairColor="HairColor_Auburn" outfitColor1="OutfitColor1_Teal"
        outfitColor2="OutfitColor2_Gold" accessoryColor="AccessoryColor_Rose"/>)",
                          "sample.xml"),
                 info);
    return info;
}

BobbleInfo With(BobbleProperty property, FNVHash hash) { return BobbleInfo::Ammend(Sample(), property, hash); }

// The count is not part of the interface, hence the cast; a reference cast throws std::bad_cast if
// the palette is of another class.
int References(const IPalette& palette) { return dynamic_cast<const Palette&>(palette).ReferenceCount(); }

class AvatarDrawingTest : public PixelTest {
protected:
    // Has to run before the first Build, which looks up components such as BobbleMgr by name.
    AvatarDrawingTest() { RegisterFrontendComponents(ComponentRegistry::Get()); }

    // The argument is pasted into the tag as attributes, for example maxPalettes='2'. The scene
    // owns the manager, so the reference is good only while its node lives.
    BobbleMgr& MakeManager(const std::string& fields = "") {
        return *Build("<Node template='Prefabs/avatars/manager'><BobbleMgr " + fields + "/></Node>")
                    .GetComponent<BobbleMgr>();
    }
    Bobble& MakeFigure(const BobbleInfo& info) {
        Bobble& figure = *Build("<Node template='Prefabs/avatars/bobble'/>").GetComponent<Bobble>();
        figure.SetFromInfo(info);
        return figure;
    }
    BobbleUI& MakeWidget(const BobbleInfo& info) {
        BobbleUI& widget = *Build("<Widget><BobbleUI/></Widget>").GetComponent<BobbleUI>();
        widget.SetFromInfo(info);
        return widget;
    }
    // The part has to exist and carry a SpriteRenderer, as both results are dereferenced
    // unchecked.
    static SpriteRenderer& Part(const Bobble& figure, std::string_view name) {
        return *figure.node().Find(name)->GetComponent<SpriteRenderer>();
    }
};

TEST_F(AvatarDrawingTest, EachRegionShowsItsOwnGradient) {
    MakeManager();
    // Moved 5 units left, which is 360 pixels at 72 per unit; the last check of this test
    // subtracts the same 360.
    MakeFigure(With(BobbleProperty::SkinTone, "Umber")).node().SetPosition({-5, 0, 0});  // Takes the first row.
    MakeFigure(Sample());
    Camera& camera = *Build("<Node position='0,3'><Camera/></Node>").GetComponent<Camera>();
    Capture();
    // Takes positions in pixels of the figure's artwork, at 72 to the unit, so that the checks can
    // name spots on the figure.
    const auto at = [&](float x, float y) { return At(camera.WorldToScreen({x / 72, y / 72})); };
    EXPECT_THAT(at(-35, 140), IsRgb(0x17, 0x80, 0x7e)) << "jacket";
    EXPECT_THAT(at(28, 70), IsRgb(0xf5, 0xb8, 0x3d)) << "trousers";
    EXPECT_THAT(at(-16, 345), IsRgb(0xe3, 0xb0, 0x7e)) << "face";
    EXPECT_THAT(at(-30, 420), IsRgb(0xb8, 0x53, 0x2c)) << "hair";
    EXPECT_THAT(at(80, 432), IsRgb(0xf0, 0x77, 0x9d)) << "flower";
    EXPECT_THAT(at(80, 408), IsRgb(255, 255, 255)) << "its heart";
    EXPECT_THAT(at(-16 - 360, 345), IsRgb(0x80, 0x55, 0x3a)) << "the neighbour's face";
}

TEST_F(AvatarDrawingTest, ARowHoldsBlackFiveGradientsAndWhite) {
    BobbleMgr& manager = MakeManager();
    BobbleMgr::GetPalette(Sample());
    const Bitmap atlas = manager.paletteAtlas().ReadPixels();
    const BobbleDb& db = BobbleMgr::Db();
    // Start column and length of each section. They join without gaps: 3 + 53 = 56, 56 + 50 = 106,
    // then 156 and 206, and 206 + 47 = 253. With three black columns before and three white ones
    // after, a row is 256 wide.
    const std::tuple<int, int, const BobbleGradient&> sections[] = {
        {3, 53, db.OutfitColor1Data().Get("OutfitColor1_Teal")},
        {56, 50, db.SkinToneData().Get("Honey")},
        {106, 50, db.HairColorData().Get("HairColor_Auburn")},
        {156, 50, db.AccessoryColorData().Get("AccessoryColor_Rose")},
        {206, 47, db.OutfitColor2Data().Get("OutfitColor2_Gold")}};
    for (const auto& [start, length, colour] : sections) {
        EXPECT_EQ(atlas.At(start, 0), Pixel::From(colour.Gradient().Evaluate(0)));
        // The last column samples just short of the gradient's end: for a length of 50 that is 49
        // / 50 = 0.98, not 1.
        EXPECT_EQ(atlas.At(start + length - 1, 0), Pixel::From(colour.Gradient().Evaluate((length - 1.f) / length)));
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(atlas.At(i, 0), (Pixel{0, 0, 0, 255}));
        EXPECT_EQ(atlas.At(253 + i, 0), (Pixel{255, 255, 255, 255}));
    }
}

TEST_F(AvatarDrawingTest, PalettesAreSharedByColourAndRunFull) {
    BobbleMgr& manager = MakeManager("maxPalettes='2'");
    IPalette& first = BobbleMgr::GetPalette(Sample());
    // Hair is a shape and not a colour, so changing it leads to the same palette.
    EXPECT_EQ(&BobbleMgr::GetPalette(With(BobbleProperty::Hair, "Bun")), &first);
    // The failed request may not use up a row: with room for two palettes, the next one still has
    // to succeed.
    EXPECT_THROW(BobbleMgr::GetPalette(With(BobbleProperty::SkinTone, "Unknown")), std::out_of_range);
    IPalette& second = BobbleMgr::GetPalette(With(BobbleProperty::OutfitColor2, "EyeColor_Blue"));
    EXPECT_THROW(BobbleMgr::GetPalette(With(BobbleProperty::SkinTone, "Umber")), std::length_error);

    BobbleMgr::ReleasePalette(&second);
    // The released row is handed out again at the same address, and its pixels are rewritten:
    // column 56 of row 1 is where the skin section starts.
    EXPECT_EQ(&BobbleMgr::GetPalette(With(BobbleProperty::SkinTone, "Umber")), &second);
    EXPECT_THAT(manager.paletteAtlas().ReadPixels().At(56, 1), IsRgb(0x33, 0x14, 0x17));
    // One above the largest size used in these tests: 256 rows are accepted, 257 are refused while
    // the manager is being read.
    EXPECT_THROW(MakeManager("maxPalettes='257'"), DataError);
}

TEST_F(AvatarDrawingTest, AFullAtlasGivesItsLastRowToTheLastPalette) {
    MakeManager("maxPalettes='256'");
    const BobbleDb& db = BobbleMgr::Db();
    const std::pair<BobbleProperty, const IBobbleLookup*> colours[] = {
        {BobbleProperty::SkinTone, &db.SkinToneData()},
        {BobbleProperty::HairColor, &db.HairColorData()},
        {BobbleProperty::OutfitColor1, &db.OutfitColor1Data()},
        {BobbleProperty::OutfitColor2, &db.OutfitColor2Data()}};
    // Four colours in each of four properties give 4 * 4 * 4 * 4 = 256 combinations. The number is
    // read in base 4, lowest digit first: 27 = 3 + 2 * 4 + 1 * 16 picks skin tone 3, hair colour
    // 2, first outfit colour 1 and second outfit colour 0.
    for (int combination = 0; combination < 256; ++combination) {
        BobbleInfo info = Sample();
        int digits = combination;
        for (const auto& [property, lookup] : colours) {
            info = BobbleInfo::Ammend(info, property, (*lookup)[digits % 4].Value().Hash());
            digits /= 4;
        }
        // Sample's own colours are held back, so the other 255 fill rows 0 to 254 and Sample gets
        // row 255. This needs its four colours to be among the first four of their lookups.
        if (info != Sample()) BobbleMgr::GetPalette(info);
    }
    const auto& last = dynamic_cast<const Palette&>(BobbleMgr::GetPalette(Sample()));
    EXPECT_EQ(last.Row, 255);
    EXPECT_EQ(last.Column, 0);

    // Drawing from the very last row shows whether the shader's row coordinate still hits it at
    // the edge of the atlas.
    MakeFigure(Sample());
    Camera& camera = *Build("<Node position='0,3'><Camera/></Node>").GetComponent<Camera>();
    Capture();
    const auto at = [&](float x, float y) { return At(camera.WorldToScreen({x / 72, y / 72})); };
    EXPECT_THAT(at(-35, 140), IsRgb(0x17, 0x80, 0x7e)) << "jacket";
    EXPECT_THAT(at(-16, 345), IsRgb(0xe3, 0xb0, 0x7e)) << "face";
}

TEST_F(AvatarDrawingTest, ChangedRowsShowWhenTheAtlasIsAppliedEveryFrameAndBeforeEachPicture) {
    BobbleMgr& manager = MakeManager("maxPalettes='2'");
    Bobble& figure = MakeFigure(Sample());
    Camera& camera = *Build("<Node position='0,3'><Camera/></Node>").GetComponent<Camera>();
    // Each call captures a new picture, as a palette change is visible only in what is drawn
    // afterwards.
    const auto face = [&] {
        Capture();
        return At(camera.WorldToScreen({-16.f / 72, 345.f / 72}));
    };
    EXPECT_THAT(face(), IsRgb(0xe3, 0xb0, 0x7e));

    figure.SetFromInfo(With(BobbleProperty::SkinTone, "Umber"));
    // Pushes the new colours to the texture by hand, without a frame; the next change relies on
    // the frame doing it.
    manager.ApplyAtlasChanges();
    EXPECT_THAT(face(), IsRgb(0x80, 0x55, 0x3a));
    figure.SetFromInfo(With(BobbleProperty::SkinTone, "Ivory"));
    Frames();
    EXPECT_THAT(face(), IsRgb(0xf7, 0xd3, 0xb4));

    // The rig that is photographed takes the other row.
    BobbleUI& widget = MakeWidget(With(BobbleProperty::OutfitColor1, "OutfitColor1_Red"));
    // No frame has run since the widget was made, so the jacket is red only if the atlas was
    // applied before the rig was photographed.
    EXPECT_THAT(widget.Graphic()->sprite()->texture().ReadPixels().At(89, 253), IsRgb(0xc8, 0x40, 0x2f));
}

TEST_F(AvatarDrawingTest, APictureCanBeTheAlphaTextureOfAnyGraphic) {
    Resize(1280, 720);
    MakeManager();
    const IBobbleTexture& picture = BobbleMgr::GetFlattened(Sample(), DrawingMode::EntireBobble);
    Image& silhouette =
        *Build("<Widget><Canvas/><Widget anchor='bottom-left'><Image color='#ff0000'/></Widget></Widget>")
             .child(0)
             .GetComponent<Image>();
    // Passed as a plain Graphic, the image receives the picture as its alpha texture and its
    // sprite stays empty.
    picture.AssignTo(static_cast<Graphic&>(silhouette));
    EXPECT_EQ(silhouette.sprite(), nullptr);
    ASSERT_NE(silhouette.alphaTexture(), nullptr);
    const Bitmap alpha = silhouette.alphaTexture()->ReadPixels();
    // One texel now covers one screen pixel, and the anchor puts the widget's corner at the
    // screen's, so texture and screen can be compared point by point.
    silhouette.widget().SetSize({static_cast<float>(alpha.width), static_cast<float>(alpha.height)});

    Frames();
    Capture();
    int shown = 0;
    // Looks at one point in each 8 by 8 block, starting from 4 to stay off the borders.
    for (int x = 4; x < alpha.width; x += 8) {
        for (int y = 4; y < alpha.height; y += 8) {
            // The y given to At runs opposite to the bitmap's rows, so y = 4 is compared with row
            // height - 5. Red over a black background then equals the alpha value.
            const int expected = alpha.At(x, alpha.height - 1 - y).a;
            ASSERT_THAT(At({static_cast<float>(x), static_cast<float>(y)}), IsRgb(expected, 0, 0)) << x << "," << y;
            shown += expected > 0;
        }
    }
    // About width * height / 64 points are sampled. Wanting at least 100 covered and 100 empty
    // ones rules out a blank picture as well as a full one.
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, alpha.width * alpha.height / 64 - 100);

    silhouette.SetAlphaTexture(nullptr);
    Capture();
    // The corner was transparent in the picture; without an alpha texture the plain rectangle
    // fills it.
    EXPECT_THAT(At({4, 4}), IsRgb(255, 0, 0));
}

TEST_F(AvatarDrawingTest, AFigureFollowsItsRecordAndHoldsItsPaletteOnlyWhileShown) {
    MakeManager();
    // This is the test's own loan, so the count stays at 1 or more and the palette outlives the
    // figure's releases below.
    const IPalette& palette = BobbleMgr::GetPalette(Sample());
    Bobble& figure =
        MakeFigure(BobbleInfo::Ammend(With(BobbleProperty::Accessory, "Accessory_Moustache"), BodyType::Wheelchair));
    // In a wheelchair the wheel replaces the legs, and a moustache is drawn by the Philtrum part
    // in place of the Accessory part.
    EXPECT_TRUE(Part(figure, "Wheel").enabled());
    EXPECT_FALSE(Part(figure, "MobilityL").isActiveAndEnabled());
    EXPECT_TRUE(Part(figure, "Philtrum").enabled());
    EXPECT_FALSE(Part(figure, "Accessory").enabled());

    figure.SetFromInfo(Sample());
    figure.SetBaseSortingOrder(10);
    figure.FaceBackward();
    EXPECT_FALSE(Part(figure, "Wheel").enabled() || Part(figure, "Philtrum").enabled());
    EXPECT_TRUE(Part(figure, "MobilityL").isActiveAndEnabled());
    EXPECT_EQ(Part(figure, "Hair").sprite()->name(), "avatars/hair/bob_back");
    // With the base order at 10, the hair sits 8 above it and this arm 3 above it while the figure
    // faces backward.
    EXPECT_EQ(Part(figure, "Hair").sortingOrder(), 18);
    EXPECT_EQ(Part(figure, "ArmR").sortingOrder(), 13);
    EXPECT_THROW(figure.SetFromInfo(BobbleInfo::Null), std::invalid_argument);

    // One loan from the test and one from the figure: the refused null record has not cost the
    // figure its palette.
    EXPECT_EQ(References(palette), 2);
    figure.node().SetActive(false);
    EXPECT_EQ(References(palette), 1);
    figure.node().SetActive(true);
    EXPECT_EQ(References(palette), 2);
}

TEST_F(AvatarDrawingTest, PicturesAreSharedAndGoWithTheirLastHolder) {
    MakeManager("maxFlattened='1'");
    BobbleUI& one = MakeWidget(Sample());
    BobbleUI& other = MakeWidget(Sample());
    // Held weakly, so that the test itself does not keep the picture alive.
    const std::weak_ptr<const Sprite> whole = one.Graphic()->sprite();
    EXPECT_EQ(other.Graphic()->sprite(), whole.lock());
    const Bitmap pixels = whole.lock()->texture().ReadPixels();
    EXPECT_EQ(pixels.At(0, 0).a, 0);
    EXPECT_THAT(pixels.At(89, 253), IsRgb(0x17, 0x80, 0x7e));
    // Another hairstyle needs another picture, and the single place for a whole figure is taken.
    EXPECT_THROW(MakeWidget(With(BobbleProperty::Hair, "Bun")), std::length_error);

    one.SetEnabled(false);
    EXPECT_EQ(one.Graphic()->sprite(), nullptr);
    EXPECT_FALSE(whole.expired());
    // The last holder of the whole picture switches to the head, which frees it.
    other.SetDrawMode(DrawingMode::HeadOnly);
    EXPECT_TRUE(whole.expired());
    one.SetEnabled(true);
    // Whole figure and head are now held at the same time although maxFlattened is 1, so the two
    // modes do not share that limit.
    EXPECT_NE(one.Graphic()->sprite()->size(), other.Graphic()->sprite()->size());
}

TEST_F(AvatarDrawingTest, AFailedPictureLeavesNothingTakenOrShowing) {
    // With one place for each resource, anything kept by a failed request would make the valid
    // request after it throw.
    BobbleMgr& manager = MakeManager("maxPalettes='1' maxFlattened='1'");
    for (const DrawingMode mode : {DrawingMode::EntireBobble, DrawingMode::HeadOnly}) {
        // An unknown face still has valid colours, so this fails apart from the palette; the
        // unknown hair colour on the next line fails in the palette itself.
        EXPECT_THROW(BobbleMgr::GetFlattened(With(BobbleProperty::Face, "Unknown"), mode), std::out_of_range);
        EXPECT_THROW(BobbleMgr::GetFlattened(With(BobbleProperty::HairColor, "Unknown"), mode), std::out_of_range);
        EXPECT_EQ(manager.node().GetComponentInChildren<BobbleRig>(), nullptr);
        EXPECT_NO_THROW(BobbleMgr::GetFlattened(Sample(), mode));
    }
}

TEST_F(AvatarDrawingTest, UsersMayOutliveTheManager) {
    BobbleMgr& manager = MakeManager();
    // A manager made while another exists is gone after the next frame, and the first stays in
    // charge.
    const Handle<BobbleMgr> second = &MakeManager();
    Bobble& figure = MakeFigure(Sample());
    BobbleUI& widget = MakeWidget(Sample());
    const std::weak_ptr<Material> material = Part(figure, "Head").material();
    const std::weak_ptr<const Sprite> picture = widget.Graphic()->sprite();
    Frames();
    EXPECT_FALSE(second);

    // Destroyed at once, while the figure and the widget still hold their loans; they have to get
    // through another frame and capture without it.
    manager.node().DestroyImmediate();
    EXPECT_FALSE(BobbleMgr::Initialized());
    Frames();
    Capture();
    MakeManager();  // Must not be handed its predecessor's loans.
    figure.node().Destroy();
    widget.node().Destroy();
    Frames();
    // The old material and picture end with their users, even though a new manager stands by the
    // time these give them back.
    EXPECT_TRUE(material.expired());
    EXPECT_TRUE(picture.expired());
}

TEST_F(AvatarDrawingTest, TheSheetDressesEveryWidget) {
    World::Get().LoadSceneNow("Avatars");
    Frames();
    Capture();
    const std::vector<BobbleUI*> widgets = World::Get().FindComponents<BobbleUI>();
    // Without this check, a scene with no widgets would pass the loop below untested.
    EXPECT_FALSE(widgets.empty());
    for (const BobbleUI* widget : widgets) EXPECT_NE(widget->Graphic()->sprite(), nullptr);
}

}  // namespace
}  // namespace Varnel

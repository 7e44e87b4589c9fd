/*
 * Checks sprites, a camera's blank target, ray casts, particle counts and picture coding by the
 * values they return and the pixels they leave. The PNG tests share one route: Reference decodes
 * with stb, InBands gathers what the band decoder hands out, and
 * ExpectDecodedAsByTheGeneralDecoder sets both engine decoders against stb. Mipmaps collects the
 * bands of a MipmapChain in the same way, with a count for each level.
 */
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/data/data_element.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/util/random.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WithoutGlTest = EngineTest;

TEST_F(WithoutGlTest, SpritesHaveSizesAndCamerasRenderBlanks) {
    const SpritePtr chair = Sprite::Require("avatars/wheelchair");
    EXPECT_EQ(chair->size(), (Vec2{274, 236}));
    EXPECT_EQ(chair->pivot(), (Vec2{150, 6}));
    EXPECT_LT(chair->bounds().width, chair->size().x);
    EXPECT_THROW(Build(R"(<Sprite sprite="avatars/nothing"/>)"), DataError);

    Camera& camera = *Build(R"(<Node tag="MainCamera"><Camera/></Node>)").GetComponent<Camera>();
    EXPECT_EQ(Camera::main(), &camera);
    camera.SetTarget(std::make_shared<RenderTexture>(4, 4));
    camera.Render();
    Frames();
    EXPECT_THAT(camera.target()->ReadPixels().pixels, testing::Each(Pixel()));
}

TEST_F(WithoutGlTest, ARayHitsTheShapesOnItsWay) {
    // The turned box reaches from 1.5 to 2.5 across and from -1 to 3 up: its centre 1,0 turns by
    // 90 degrees into 0,1, and 4 by 1 becomes 1 by 4. The circle's radius is 0.5 times the scale
    // of 2. The last four nodes are 99 wide, so only their depth, scale or switch keeps them out
    // of the results.
    Build(R"(<Node>
      <Node name="box" position="2,0,1" rotation="90"><BoxCollider size="4,1" center="1,0"/></Node>
      <Node name="circle" position="2,2,3" scale="2"><CircleCollider radius="0.5"/></Node>
      <Node name="hook" position="-5,0"><PolygonCollider points="0,0 3,0 3,1 1,1 1,3 0,3"/></Node>
      <Node name="behind" position="0,0,-11"><BoxCollider size="99"/></Node>
      <Node name="beyond" position="0,0,41"><BoxCollider size="99"/></Node>
      <Node name="collapsed" scale="0"><BoxCollider size="99"/></Node>
      <Node name="disabled"><BoxCollider size="99" enabled="false"/></Node>
    </Node>)");
    const auto hits = [](float x, float y) {
        std::vector<std::string> names;
        // The ray starts at z -10 and is 50 long, so it ends at z 40: "behind" at -11 and "beyond"
        // at 41 each miss it by one unit.
        for (const Collider* hit : Collider::RaycastAll({x, y, -10}, 50)) names.push_back(hit->node().name);
        return names;
    };
    // The nearest comes first: the box lies at z 1 and the circle at z 3. The point is 0.1 below
    // the top of both.
    EXPECT_THAT(hits(2, 2.9f), ElementsAre("box", "circle"));
    EXPECT_THAT(hits(2.9f, 2), ElementsAre("circle"));
    EXPECT_THAT(hits(2, -1.1f), IsEmpty());
    // In the hook's own space this is 0.5,2, inside the upright arm. The next point is 2,2, within
    // the outline's bounding box but outside the shape.
    EXPECT_THAT(hits(-4.5f, 2), ElementsAre("hook"));
    EXPECT_THAT(hits(-3, 2), IsEmpty());
}

TEST_F(WithoutGlTest, ParticlesKeepTheirScheduleAndLeaveTheGamesDiceAlone) {
    const auto make = [&](const std::string& fields) -> ParticleSystem& {
        return *Build("<Node><ParticleSystem sprite='avatars/wheel' " + fields + "/></Node>")
                    .GetComponent<ParticleSystem>();
    };
    // Taken before a system is built, so the comparison near the end covers building, prewarming,
    // running and replaying.
    const Random::State dice = Random::state();
    // Five come from the burst at once and ten from one second at 10.5, the half being dropped,
    // which makes 15 at 1.5 seconds. The last is born within the first second and lives for two,
    // so at 3.5 seconds the system has stopped.
    ParticleSystem& once = make("burst='5' rate='10.5' duration='1' loop='false' lifetime='2'");
    ParticleSystem& rain = make("rate='40' lifetime='1' prewarm='true'");
    ParticleSystem& capped = make("rate='1000' maxParticles='7'");
    EXPECT_EQ(once.particleCount(), 5);
    EXPECT_NEAR(rain.particleCount(), 40, 3);
    RunFor(1.5f);
    EXPECT_EQ(once.particleCount(), 15);
    EXPECT_EQ(capped.particleCount(), 7);
    RunFor(2);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_NEAR(rain.particleCount(), 40, 3);
    once.Play();
    EXPECT_EQ(once.particleCount(), 5);
    EXPECT_EQ(Random::state(), dice);
    EXPECT_THROW(make("lifetime='0'"), DataError);
}

TEST(Bitmap, EncodesAndRefusesWhatIsNotAPicture) {
    Bitmap bitmap(9, 5, {10, 20, 30, 255});
    bitmap.At(8, 0) = {200, 100, 50, 7};
    const std::string png = EncodePng(bitmap);
    EXPECT_EQ(DecodePng(png).width, 9);
    EXPECT_EQ(DecodePng(png).pixels, bitmap.pixels);
    EXPECT_THAT(EncodeJpeg(bitmap), testing::AllOf(testing::StartsWith("\xFF\xD8\xFF"), testing::EndsWith("\xFF\xD9")));
    EXPECT_THROW(DecodePng(png.substr(0, 40)), std::runtime_error);
    EXPECT_THROW(EncodePng({}), std::invalid_argument);
}

/// What the general decoder makes of the file, straight and premultiplied.
std::pair<Bitmap, Bitmap> Reference(const std::string& png) {
    Bitmap straight;
    // Asking for 4 channels makes stb widen grey and RGB files, so the bytes can be read as Pixel
    // whatever the file holds.
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                                             &straight.width, &straight.height, nullptr, 4);
    if (!decoded) return {};
    const auto* pixels = reinterpret_cast<const Pixel*>(decoded);
    straight.pixels.assign(pixels, pixels + static_cast<size_t>(straight.width) * straight.height);
    stbi_image_free(decoded);
    Bitmap premultiplied = straight;
    premultiplied.Premultiply();
    return {straight, premultiplied};
}

/// Decodes in bands, checking that they come top first and whole.
Bitmap InBands(const std::string& png) {
    const PngSize size = ReadPngSize(png);
    Bitmap bitmap(size.width, size.height);
    size_t next = 0;
    DecodePngBands(png, true, [&](int top, std::span<const Pixel> band) {
        // A band's first row times the width must equal the pixels so far: with 257 columns a band
        // from row 64 has to follow 16448 pixels. A gap, a repeat or a swap breaks this.
        EXPECT_EQ(size_t{1} * top * size.width, next);
        EXPECT_EQ(band.size() % size.width, 0u);
        std::copy(band.begin(), band.end(), bitmap.pixels.begin() + static_cast<ptrdiff_t>(next));
        next += band.size();
    });
    EXPECT_EQ(next, bitmap.pixels.size());
    return bitmap;
}

void ExpectDecodedAsByTheGeneralDecoder(const std::string& png) {
    const auto [straight, premultiplied] = Reference(png);
    ASSERT_FALSE(straight.pixels.empty());
    EXPECT_EQ(ReadPngSize(png).width, straight.width);
    EXPECT_TRUE(DecodePng(png).pixels == straight.pixels);
    EXPECT_TRUE(InBands(png).pixels == premultiplied.pixels);
}

TEST(Bitmap, DecodesEachKindOfPngInBandsAsTheGeneralDecoderDoes) {
    // Tall enough for several bands, and varied enough that every filter changes the bytes.
    constexpr int WIDTH = 257, HEIGHT = 700;
    Random::Seed(5);
    std::vector<uint8_t> channels(size_t{4} * WIDTH * HEIGHT);
    for (size_t i = 0; i < channels.size(); ++i) {
        // With four channels, i / 4 % WIDTH is the column, and the sum wraps in a byte. Some alpha
        // bytes become 255, such as the one at i = 7, so that opaque pixels stand among
        // translucent ones.
        channels[i] = static_cast<uint8_t>(i % 4 == 3 && i % 7 == 0 ? 255 : (i / 4 % WIDTH) + Random::Range(0, 9));
    }
    // The filter is a global of stb, so it is kept here and put back after the loops for whatever
    // writes a PNG next.
    const int forced = stbi_write_force_png_filter;
    for (const int count : {1, 2, 3, 4}) {
        // 0 to 4 force one of PNG's row filters on the whole file; -1 lets stb choose one for each
        // row.
        for (const int filter : {0, 1, 2, 3, 4, -1}) {
            SCOPED_TRACE(testing::Message() << count << " channels, filter " << filter);
            stbi_write_force_png_filter = filter;
            std::string png;
            stbi_write_png_to_func(
                [](void* file, void* bytes, int size) {
                    static_cast<std::string*>(file)->append(static_cast<char*>(bytes), size);
                },
                &png, WIDTH, HEIGHT, count, channels.data(), 0);
            ExpectDecodedAsByTheGeneralDecoder(png);
        }
    }
    stbi_write_force_png_filter = forced;
}

TEST_F(WithoutGlTest, DecodesTheBakedAtlasPagesAsTheGeneralDecoderDoes) {
    const std::vector<std::string> pages = Resources::Get().List("Sprites/sd");
    ASSERT_FALSE(pages.empty());
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        ExpectDecodedAsByTheGeneralDecoder(Resources::Get().ReadFile(page).value());
    }
}

/// Each level that a chain makes of the picture, fed to it in bands of the given height.
std::vector<Bitmap> Mipmaps(const Bitmap& picture, int bandRows) {
    constexpr int LAST_LEVEL = 3;
    std::vector<Bitmap> levels;
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        const PngSize size = MipmapChain::LevelSize(picture.width, picture.height, level);
        levels.emplace_back(size.width, size.height);
    }
    std::vector<size_t> next(LAST_LEVEL);
    MipmapChain chain(picture.width, picture.height, LAST_LEVEL, [&](int level, int top, std::span<const Pixel> band) {
        Bitmap& made = levels.at(level - 1);
        EXPECT_EQ(size_t{1} * top * made.width, next[level - 1]) << "level " << level << " came out of order";
        EXPECT_EQ(band.size() % made.width, 0u);
        // Comes before the copy, which would write past the end of the bitmap if a band were too
        // long.
        ASSERT_LE(next[level - 1] + band.size(), made.pixels.size());
        std::copy(band.begin(), band.end(), made.pixels.begin() + static_cast<ptrdiff_t>(next[level - 1]));
        next[level - 1] += band.size();
    });
    const std::span all(picture.pixels);
    for (int top = 0; top < picture.height; top += bandRows) {
        const int rows = std::min(bandRows, picture.height - top);
        chain.Add(all.subspan(size_t{1} * top * picture.width, size_t{1} * rows * picture.width));
    }
    // The chain gets no closing call, so the last Add must already have brought out each level in
    // full.
    for (size_t level = 0; level < levels.size(); ++level) EXPECT_EQ(next[level], levels[level].pixels.size());
    return levels;
}

TEST(Bitmap, MakesEachMipmapLevelFromBlocksOfTheOneAboveWhateverTheBands) {
    // Red rises by 10 a column and 40 a row, so a block's mean is plain to see; alpha tests the rounding.
    const auto picture = [](int width, int height) {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) bitmap.At(x, y) = {uint8_t(10 * x + 40 * y), 0, 0, uint8_t(x % 2 + y % 2)};
        }
        return bitmap;
    };
    struct Case {
        int width, height;
        std::vector<uint8_t> level1Red, level2Red;
        uint8_t level3Red;
    };
    // For 4 by 4 the first block is 0, 10, 40 and 50, with a mean of 25; then 25, 45, 105 and 125
    // give 75, and a single pixel keeps its value.
    const Case cases[] = {
        {4, 4, {25, 45, 105, 125}, {75}, 75},
        // The odd last column and row are left out; a single row or column is paired with itself.
        {5, 3, {25, 45}, {35}, 35},
        {2, 1, {5}, {5}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const Bitmap source = picture(c.width, c.height);
        const std::vector<Bitmap> levels = Mipmaps(source, c.height);
        const auto red = [](const Bitmap& level) {
            std::vector<uint8_t> values;
            for (const Pixel& pixel : level.pixels) values.push_back(pixel.r);
            return values;
        };
        EXPECT_EQ(red(levels[0]), c.level1Red);
        EXPECT_EQ(red(levels[1]), c.level2Red);
        EXPECT_EQ(red(levels[2]), std::vector{c.level3Red});
        EXPECT_EQ(levels[0].pixels[0].a, 1);  // (0 + 1 + 1 + 2 + 2) / 4, rounded
        // Bands of one row split a block's two rows, so the chain has to hold the first over until
        // its partner comes.
        for (const int bandRows : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "bands of " << bandRows);
            const std::vector<Bitmap> banded = Mipmaps(source, bandRows);
            for (size_t level = 0; level < levels.size(); ++level)
                EXPECT_TRUE(banded[level].pixels == levels[level].pixels) << "level " << level + 1;
        }
    }
}

TEST(Bitmap, RefusesADamagedPng) {
    Bitmap bitmap(300, 300);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.At(x, y) = {uint8_t(x), uint8_t(y), uint8_t(x ^ y), uint8_t(255 - x)};
    }
    const std::string png = EncodePng(bitmap);
    const size_t data = png.find("IDAT") - 4;
    // Its chunks are whole, but the compressed rows stop early.
    const std::string shortened = png.substr(0, data) + std::string("\0\0\0\x14", 4) + png.substr(data + 4, 24) +
                                  std::string(4, '\0') + png.substr(png.find("IEND") - 4);
    // The first two cuts fall inside the header chunk, which would end at byte 33, and inside the
    // compressed data, 32 bytes in.
    for (const std::string& damaged : {png.substr(0, 30), png.substr(0, data + 40), shortened}) {
        EXPECT_THROW(DecodePng(damaged), std::runtime_error);
        EXPECT_THROW(DecodePngBands(damaged, true, [](int, std::span<const Pixel>) {}), std::runtime_error);
    }
    EXPECT_EQ(ReadPngSize("GIF89a").width, 0);
}

}  // namespace

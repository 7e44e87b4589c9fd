#include "engine/data/data_element.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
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
        for (const Collider* hit : Collider::RaycastAll({x, y, -10}, 50)) names.push_back(hit->node().name);
        return names;
    };
    EXPECT_THAT(hits(2, 2.9f), ElementsAre("box", "circle"));
    EXPECT_THAT(hits(2.9f, 2), ElementsAre("circle"));
    EXPECT_THAT(hits(2, -1.1f), IsEmpty());
    EXPECT_THAT(hits(-4.5f, 2), ElementsAre("hook"));
    EXPECT_THAT(hits(-3, 2), IsEmpty());
}

TEST_F(WithoutGlTest, ParticlesKeepTheirScheduleAndLeaveTheGamesDiceAlone) {
    const auto make = [&](const std::string& fields) -> ParticleSystem& {
        return *Build("<Node><ParticleSystem sprite='avatars/wheel' " + fields + "/></Node>")
                    .GetComponent<ParticleSystem>();
    };
    const Random::State dice = Random::state();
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

}  // namespace

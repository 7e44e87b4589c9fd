// Draws a background, 150 moving sprites and 12 labels through nodes and components in a 1280x720 window, and prints
// the milliseconds that a frame takes until GL has finished it. A file name as argument saves the last frame.

#include <cstdio>
#include <fstream>

#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/platform/desktop/desktop_platform.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/util/log.h"
#include "engine/util/time.h"

namespace {

// These frames are drawn but not timed, so that first-use costs stay out of the average.
constexpr int WARM_UP_FRAMES = 30;
constexpr int TIMED_FRAMES = 300;

// The background's sortingOrder of -1 puts it behind the discs, which keep the default order.
constexpr const char* SCENE = R"(
<Node>
  <Camera size="360"/>
  <Sprite name="Background" size="1280,720" sortingOrder="-1"/>
  <Widget>
    <Canvas/>
    <Widget name="Labels" margin="20"><Column spacing="28"/></Widget>
  </Widget>
</Node>)";
constexpr const char* LABEL = R"(<Widget><Label text="Population:123,456" size="24" color="#ffffff"/></Widget>)";

SpritePtr Background() {
    constexpr int SIDE = 2048;
    auto texture = std::make_shared<Texture>(SIDE, SIDE, Texture::Format::Rgb);
    std::vector<uint8_t> row;
    // One row is reused for the whole texture: 2048 pixels of 3 bytes make 6144 bytes at a time.
    // It is cleared in the loop's step, after the upload, because push_back would otherwise make
    // it grow.
    for (int y = 0; y < SIDE; ++y, row.clear()) {
        for (int x = 0; x < SIDE; ++x) {
            // The whole-number divisions keep every channel within a byte: red runs from 0 to 127,
            // green from 40 to 130 in steps of 6, and blue alternates between 90 and 130 in
            // squares of 128 pixels. The pixel at x 300, y 200 becomes 18, 46, 130.
            for (const int channel : {x / 16, 40 + y / 128 * 6, 90 + (x / 128 + y / 128) % 2 * 40})
                row.push_back(channel);
        }
        texture->SetPixels(0, y, SIDE, 1, row);
    }
    return std::make_shared<Sprite>(texture);
}

SpritePtr Disc() {
    Bitmap disc(96, 96);
    for (int y = 0; y < disc.height; ++y) {
        for (int x = 0; x < disc.width; ++x) {
            // The centre lies between pixels 47 and 48 of the 96, and the value is the distance
            // inward from a radius of 46.
            const float inside = 46 - std::hypot(x - 47.5f, y - 47.5f);
            // The alpha climbs by 40 for each pixel inward and stops at 220, which gives an edge
            // 5.5 pixels wide and leaves even the middle slightly see-through, so overlapping
            // discs blend.
            disc.At(x, y) = Pixel::From({1, 1, y / 128.f, std::min(inside * 40, 220.f) / 255});
        }
    }
    return std::make_shared<Sprite>(std::make_shared<Texture>(disc));
}

class Wanderer : public Component {
public:
    explicit Wanderer(float index) : _index(index) {}

protected:
    void OnUpdate() override {
        // The path depends on the index and the frame number, not on measured time, so a slow
        // machine draws the same pictures as a fast one. The reach of 592 by 312 plus half a disc,
        // 48, makes 640 by 360, half the window, so discs touch its edge without leaving it.
        const auto frame = static_cast<float>(Time::frameCount());
        node().SetLocalPosition(
            {592 * std::sin(_index * 1.7f + frame * 0.011f), -312 * std::sin(_index * 2.3f + frame * 0.017f)});
    }

private:
    float _index;
};

void BuildScene() {
    Node& scene = Template::FromXml(SCENE)->Instantiate();
    scene.Find("Background")->GetComponent<SpriteRenderer>()->SetSprite(Background());
    for (int i = 0; i < 12; ++i) Template::FromXml(LABEL)->Instantiate(scene.Find("Labels"));
    // All the discs share one sprite and differ only in place and colour.
    const SpritePtr disc = Disc();
    for (int i = 0; i < 150; ++i) {
        Node& node = Node::Create("Disc", &scene);
        node.AddComponent<Wanderer>(i);
        auto& renderer = node.AddComponent<SpriteRenderer>();
        renderer.SetSprite(disc);
        renderer.SetSize(disc->size());
        // Red changes with each disc and green with every fourth, giving 16 tints. Disc 6 gets red
        // 3 * 0.235 = 0.705 and green 2 * 0.235 = 0.47.
        renderer.SetColor({(1 + i % 4) * 0.235f, (1 + i / 4 % 4) * 0.235f, 1});
    }
}

}  // namespace

int main(int argc, char** argv) try {
    // With vsync on, the display's refresh rate would set the time of a frame.
    DesktopPlatform platform({.vsync = false}, DiskStorage::DefaultDataFolder());
    Engine engine(platform);
    BuildScene();
    const auto secondsAfter = [&](int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(1 / 60.f);
        // GL may still be working on commands after Frame returns, so the clock is read only once
        // they are finished.
        Renderer::Get().Finish();
        return platform.monotonicSeconds();
    };
    // The start is taken after the warm-up's own Finish, so none of its drawing spills into the
    // timed part.
    const double start = secondsAfter(WARM_UP_FRAMES);
    // If the 300 frames take 0.6 seconds, this gives 2 ms.
    const double frameMs = (secondsAfter(TIMED_FRAMES) - start) * 1000 / TIMED_FRAMES;
    std::printf("{\"frameMs\": %.3f, \"drawCalls\": %d}\n", frameMs, Renderer::Get().drawCalls());
    // The picture is captured after the timing, so saving it does not change the result.
    if (argc > 1) std::ofstream(argv[1], std::ios::binary) << EncodePng(Renderer::Get().CaptureScreen());
} catch (...) {
    LogCurrentException();
    return 1;
}

#pragma once

#include "engine/render/renderer.h"
#include "support/engine_test.h"

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}

/// Matches a Pixel, allowing for rounding.
MATCHER_P4(IsRgba, r, g, b, a, "") {
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b), std::abs(arg.a - a)}) <= 3;
}

inline auto IsRgb(int r, int g, int b) { return IsRgba(r, g, b, 255); }

/// An engine that draws with real GL.
class PixelTest : public EngineTest {
protected:
    PixelTest() {
        platform().EnableGraphics();
        Frames();
    }

    void Resize(int width, int height) {
        platform().SetResolution({width, height});
        Frames();
    }

    void Capture() { _picture = Renderer::Get().CaptureScreen(); }
    /// A pixel of the last capture, from the bottom left.
    Pixel At(Vec2 pixel) const { return _picture.At(FloorToInt(pixel.x), _picture.height - 1 - FloorToInt(pixel.y)); }
    const Bitmap& picture() const { return _picture; }

private:
    Bitmap _picture;
};

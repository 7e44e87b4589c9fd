/// Pictures in main memory, and their file formats.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/math.h"

/// A colour as textures and vertices store it.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    static Pixel Premultiplied(Color color);
    /// The colour channels scaled by opacity.
    Pixel Premultiplied() const;
    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, top row first. Its alpha is straight unless its owner says otherwise.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    void Premultiply();
    void Unpremultiply();

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// The width and height that a PNG file's header gives, or zeros when the bytes do not start as a PNG file that can
/// be read does.
struct PngSize {
    int width = 0;
    int height = 0;
};
PngSize ReadPngSize(std::string_view file);

/// Decodes a PNG file a band of rows at a time, top first, so that a large picture is never in memory whole while it
/// is passed on. `take` gets the band's first row and its pixels, as many whole rows as fit; the width is the
/// header's. Throws if the bytes are not a readable PNG file, possibly after some bands.
void DecodePngBands(std::string_view file, bool premultiply,
                    const std::function<void(int top, std::span<const Pixel> band)>& take);
/// Throws if the bytes are not a readable PNG file.
Bitmap DecodePng(std::string_view file);
std::string EncodePng(const Bitmap& bitmap);
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 75);

/// Makes the smaller levels of a mipmapped picture while its rows arrive, top first, so that the whole picture is
/// never needed at once. Each level is half the one above, rounded down and at least one pixel, and each of its
/// pixels is the average of the two by two block above it; an odd last row or column is left out, as GL does.
class MipmapChain {
public:
    /// Gets a level's band: its first row and its pixels, whole rows of that level's width.
    using Take = std::function<void(int level, int top, std::span<const Pixel> band)>;

    MipmapChain(int width, int height, int lastLevel, Take take);

    static PngSize LevelSize(int width, int height, int level);
    /// The next whole rows of the picture itself.
    void Add(std::span<const Pixel> rows);

private:
    struct Level {
        PngSize size;
        int made = 0;                // rows finished
        std::vector<Pixel> waiting;  // a row of the level above whose pair has not come yet
        std::vector<Pixel> band;
    };
    void Halve(size_t index, std::span<const Pixel> rows);

    Take _take;
    std::vector<Level> _levels;
};

/// Pictures in main memory, and their file formats.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/math.h"

/// A colour as textures and vertices store it.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    static Pixel Premultiplied(Color color);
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

/// Throws if the bytes are not a PNG file.
Bitmap DecodePng(std::string_view file);
std::string EncodePng(const Bitmap& bitmap);
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 75);

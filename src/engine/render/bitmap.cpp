#include "engine/render/bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS 8192
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
// The JPEG encoder shifts bits out of a signed accumulator on purpose.
#pragma clang attribute push(__attribute__((no_sanitize("shift"))), apply_to = function)
#include <stb/stb_image_write.h>
#pragma clang attribute pop
#pragma clang diagnostic pop

namespace {

constexpr int CHANNELS = 4;

uint8_t ToByte(float channel) { return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0); }

void Append(void* file, void* bytes, int count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

void RequirePixels(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) throw std::invalid_argument("An empty picture cannot be encoded");
}

}  // namespace

Pixel Pixel::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Pixel Pixel::Premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    return From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Bitmap::Premultiply() {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

void Bitmap::Unpremultiply() {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255 || pixel.a == 0) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>(std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255));
    }
}

Bitmap DecodePng(std::string_view file) {
    Bitmap bitmap;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()),
                              &bitmap.width, &bitmap.height, nullptr, CHANNELS),
        stbi_image_free);
    if (!decoded) throw std::runtime_error("Not a readable PNG file");
    const auto* pixels = reinterpret_cast<const Pixel*>(decoded.get());
    bitmap.pixels.assign(pixels, pixels + static_cast<size_t>(bitmap.width) * bitmap.height);
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
    RequirePixels(bitmap);
    std::string file;
    stbi_write_png_to_func(Append, &file, bitmap.width, bitmap.height, CHANNELS, bitmap.pixels.data(), 0);
    return file;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    RequirePixels(bitmap);
    std::string file;
    stbi_write_jpg_to_func(Append, &file, bitmap.width, bitmap.height, CHANNELS, bitmap.pixels.data(), quality);
    return file;
}

/*
 * Turns PNG bytes into rows of pixels, pixels into PNG or JPEG bytes, and a stream of rows into
 * smaller mipmap levels. Decoding first tries a short path: ReadPlainPng gathers the header,
 * palette and compressed data, and DecodePlainPng inflates them, then unfilters and expands rows
 * into a reused band that it hands to the callback. Files which that path declines go to
 * stb_image, whose result arrives as one band. DecodePng gathers either kind into a Bitmap, while
 * MipmapChain passes the rows it makes for one level on to the next.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
// ReadPlainPng and ReadPngSize apply this limit too. It also keeps the inflated size in
// DecodePlainPng within an int: at most (8192 * 4 + 1) * 8192 = 268443648 bytes.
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

// Clamps to 0 to 1 and rounds to nearest, so 0.5 becomes 128. NaN fails the comparison and gives
// 0, which keeps the cast defined.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0); }

void Append(void* file, void* bytes, int count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

void RequirePixels(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) throw std::invalid_argument("An empty picture cannot be encoded");
}

constexpr std::string_view PNG_SIGNATURE("\x89PNG\r\n\x1a\n", 8);
/// Enough rows to make a band of about this many bytes.
constexpr size_t BAND_BYTES = 256 * 1024;

[[noreturn]] void Unreadable() { throw std::runtime_error("Not a readable PNG file"); }

// The cast to unsigned matters where char is signed: a byte of 0x80 or more would otherwise fill
// the upper bits with ones. Bytes 0, 0, 1, 44 give 300.
uint32_t BigEndianAt(std::string_view bytes, size_t offset) {
    uint32_t number = 0;
    for (const char byte : bytes.substr(offset, 4)) number = number << 8 | static_cast<uint8_t>(byte);
    return number;
}

/// A PNG file of the common kinds: eight bits a channel, not interlaced.
struct PlainPng {
    int width = 0;
    int height = 0;
    int colourType = -1;
    int channels = 0;
    /// For a picture with a palette, and straight.
    std::array<Pixel, 256> palette;
    /// The compressed rows, joined.
    std::string data;
};

/// Nothing for a file that only the general decoder reads, or that it refuses.
std::optional<PlainPng> ReadPlainPng(std::string_view file) {
    if (!file.starts_with(PNG_SIGNATURE)) return std::nullopt;
    PlainPng png;
    // Entries that the file leaves out stay opaque black, so an index byte of any value finds a
    // colour.
    png.palette.fill({0, 0, 0, 255});
    int& colourType = png.colourType;
    bool transparentColour = false;
    for (size_t at = PNG_SIGNATURE.size();;) {
        if (file.size() < at + 12) return std::nullopt;
        const size_t length = BigEndianAt(file, at);
        const std::string_view type = file.substr(at + 4, 4);
        // The check above keeps this subtraction from wrapping, and nothing is added to a length
        // that may be close to 2^32.
        if (file.size() - at - 12 < length) return std::nullopt;
        const std::string_view body = file.substr(at + 8, length);
        at += length + 12;
        // Declines a second header, and any other chunk before the first, so the later branches
        // can rely on the header's fields.
        if ((type == "IHDR") != (colourType < 0)) return std::nullopt;
        if (type == "IHDR") {
            constexpr int CHANNELS_OF_TYPE[] = {1, 0, 3, 1, 2, 0, 4};
            // Byte 8 is the bit depth, and bytes 10 to 12 are the compression, filter and
            // interlace methods. The zeros need an explicit length, as a plain literal would end
            // at the first one.
            if (body.size() != 13 || body.substr(8, 1) != "\x08" ||
                body.substr(10, 3) != std::string_view("\0\0\0", 3)) {
                return std::nullopt;
            }
            png.width = static_cast<int>(BigEndianAt(body, 0));
            png.height = static_cast<int>(BigEndianAt(body, 4));
            colourType = static_cast<uint8_t>(body[9]);
            png.channels = colourType < 7 ? CHANNELS_OF_TYPE[colourType] : 0;
            if (png.channels == 0 || std::min(png.width, png.height) < 1 ||
                std::max(png.width, png.height) > STBI_MAX_DIMENSIONS) {
                return std::nullopt;
            }
        } else if (type == "PLTE") {
            for (size_t i = 0; i < std::min<size_t>(body.size() / 3, 256); ++i) {
                Pixel& entry = png.palette[i];
                entry.r = static_cast<uint8_t>(body[3 * i]);
                entry.g = static_cast<uint8_t>(body[3 * i + 1]);
                entry.b = static_cast<uint8_t>(body[3 * i + 2]);
            }
        } else if (type == "tRNS") {
            // With a palette the body lists one alpha per entry, and entries after its end stay
            // opaque. For other types it names a single transparent colour, which Expand does not
            // handle, so the file goes to the general decoder.
            transparentColour = colourType != 3;
            for (size_t i = 0; i < std::min<size_t>(body.size(), 256); ++i)
                png.palette[i].a = static_cast<uint8_t>(body[i]);
        } else if (type == "IDAT") {
            // The compressed stream may be cut anywhere between these chunks, so it is joined
            // before inflating.
            png.data.append(body);
        } else if (type == "IEND") {
            break;
        } else if (!(type[0] & 0x20)) {
            // The bit tested marks a lower-case first letter: gAMA is skipped, while an unknown
            // chunk with a capital ends the short path.
            return std::nullopt;  // A chunk that a reader must understand.
        }
    }
    if (transparentColour || png.data.empty()) return std::nullopt;
    return png;
}

// Picks the neighbour nearest to left + up - upLeft. Ties must go to left, then up, as the format
// fixes, or this byte and those built on it come out wrong. Paeth(10, 20, 15) estimates 15 and
// returns 15.
uint8_t Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
              toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

/// Undoes a row's filter in place, given the row above as it was before filtering.
void Unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t length, size_t step) {
    // `step` is the bytes in a pixel, so i - step is the same channel one pixel to the left,
    // already restored. Sums wrap at 256, as the filters expect: 250 + 10 gives 4.
    switch (filter) {
        case 0: return;
        case 1:
            for (size_t i = step; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - step]);
            return;
        case 2:
            for (size_t i = 0; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
            return;
        case 3:
            for (size_t i = 0; i < length; ++i) {
                const int left = i < step ? 0 : row[i - step];
                row[i] = static_cast<uint8_t>(row[i] + ((left + above[i]) >> 1));
            }
            return;
        case 4:
            for (size_t i = 0; i < length; ++i) {
                row[i] = static_cast<uint8_t>(row[i] +
                                              (i < step ? above[i] : Paeth(row[i - step], above[i], above[i - step])));
            }
            return;
        default: Unreadable();
    }
}

/// One row of the file's channels as pixels.
void Expand(const PlainPng& png, const uint8_t* row, Pixel* out, bool premultiply) {
    const auto each = [&](auto pixelAt) {
        for (int x = 0; x < png.width; ++x, row += png.channels) out[x] = pixelAt(row);
    };
    const auto finish = [premultiply](Pixel pixel) { return premultiply ? pixel.Premultiplied() : pixel; };
    switch (png.colourType) {
        case 0: return each([](const uint8_t* at) { return Pixel{at[0], at[0], at[0], 255}; });
        case 2: return each([](const uint8_t* at) { return Pixel{at[0], at[1], at[2], 255}; });
        // Palette entries were premultiplied once in DecodePlainPng, so finish() must not be
        // applied again here.
        case 3: return each([&](const uint8_t* at) { return png.palette[at[0]]; });
        case 4: return each([&](const uint8_t* at) { return finish({at[0], at[0], at[0], at[1]}); });
        default: return each([&](const uint8_t* at) { return finish({at[0], at[1], at[2], at[3]}); });
    }
}

void DecodePlainPng(PlainPng png, bool premultiply, const std::function<void(int, std::span<const Pixel>)>& take) {
    const size_t length = static_cast<size_t>(png.width) * png.channels;
    // Each row has a filter byte in front: 100 pixels of three channels take 301 bytes.
    const size_t expected = (length + 1) * png.height;
    int inflatedSize = 0;
    const std::unique_ptr<char, void (*)(void*)> inflated(
        stbi_zlib_decode_malloc_guesssize_headerflag(png.data.data(), static_cast<int>(png.data.size()),
                                                     static_cast<int>(expected), &inflatedSize, 1),
        stbi_image_free);
    if (!inflated || static_cast<size_t>(inflatedSize) < expected) Unreadable();
    png.data = {};

    if (premultiply) {
        for (Pixel& entry : png.palette) entry = entry.Premultiplied();
    }
    // A width of 1000 gives 262144 / 4000 = 65 rows; a small picture is held to its own height.
    const int bandRows = static_cast<int>(std::clamp<size_t>(BAND_BYTES / (sizeof(Pixel) * png.width), 1, png.height));
    std::vector<Pixel> band(static_cast<size_t>(png.width) * bandRows);
    const std::vector<uint8_t> blankRow(length);
    const uint8_t* above = blankRow.data();
    for (int top = 0; top < png.height; top += bandRows) {
        const int rows = std::min(bandRows, png.height - top);
        for (int y = top; y < top + rows; ++y) {
            auto* row = reinterpret_cast<uint8_t*>(inflated.get()) + (length + 1) * y;
            Unfilter(row[0], row + 1, above, length, png.channels);
            // Points at the restored row in the inflated buffer, not in the band, so it stays
            // valid when the next band begins.
            above = ++row;
            Expand(png, row, &band[static_cast<size_t>(png.width) * (y - top)], premultiply);
        }
        // The band is overwritten next time round, so the span holds these rows only during the
        // call. With 150 rows in bands of 65, the last has 20.
        take(top, std::span(band).first(static_cast<size_t>(png.width) * rows));
    }
}

}  // namespace

Pixel Pixel::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Pixel Pixel::Premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    return From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
}

Pixel Pixel::Premultiplied() const {
    if (a == 255) return *this;
    // Rounds to nearest and never gives more than `a`: 200 at alpha 128 becomes 25727 / 255 = 100.
    const auto scaled = [this](uint8_t channel) { return static_cast<uint8_t>((channel * a + 127) / 255); };
    return {scaled(r), scaled(g), scaled(b), a};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Bitmap::Premultiply() {
    for (Pixel& pixel : pixels) pixel = pixel.Premultiplied();
}

void Bitmap::Unpremultiply() {
    for (Pixel& pixel : pixels) {
        // At alpha 0 there is nothing to divide by, and at 255 nothing was scaled.
        if (pixel.a == 255 || pixel.a == 0) continue;
        // Rounding loses a little: 100 at alpha 128 comes back as 25564 / 128 = 199, though 200
        // made it. The minimum catches a channel larger than its alpha.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>(std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255));
    }
}

PngSize ReadPngSize(std::string_view file) {
    if (file.size() < 24 || !file.starts_with(PNG_SIGNATURE) || file.substr(12, 4) != "IHDR") return {};
    const uint32_t width = BigEndianAt(file, 16), height = BigEndianAt(file, 20);
    if (std::min(width, height) < 1 || std::max(width, height) > STBI_MAX_DIMENSIONS) return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

void DecodePngBands(std::string_view file, bool premultiply,
                    const std::function<void(int top, std::span<const Pixel> band)>& take) {
    if (std::optional<PlainPng> png = ReadPlainPng(file)) return DecodePlainPng(std::move(*png), premultiply, take);

    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &width,
                              &height, nullptr, CHANNELS),
        stbi_image_free);
    if (!decoded) Unreadable();
    const std::span pixels(reinterpret_cast<Pixel*>(decoded.get()), static_cast<size_t>(width) * height);
    if (premultiply) {
        for (Pixel& pixel : pixels) pixel = pixel.Premultiplied();
    }
    take(0, pixels);
}

Bitmap DecodePng(std::string_view file) {
    Bitmap bitmap;
    DecodePngBands(file, false, [&](int top, std::span<const Pixel> band) {
        // Made at the first band. If ReadPngSize cannot tell the size, the bitmap stays empty and
        // the check below throws instead of writing past its end.
        if (bitmap.pixels.empty()) {
            const PngSize size = ReadPngSize(file);
            bitmap = Bitmap(size.width, size.height);
        }
        if (size_t{1} * top * bitmap.width + band.size() > bitmap.pixels.size()) Unreadable();
        std::copy(band.begin(), band.end(), bitmap.pixels.begin() + static_cast<ptrdiff_t>(top) * bitmap.width);
    });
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
    // JPEG has no alpha, so stb drops that channel without blending it.
    stbi_write_jpg_to_func(Append, &file, bitmap.width, bitmap.height, CHANNELS, bitmap.pixels.data(), quality);
    return file;
}

// A 5 by 3 picture has levels of 2 by 1 and then 1 by 1.
PngSize MipmapChain::LevelSize(int width, int height, int level) {
    return {std::max(1, width >> level), std::max(1, height >> level)};
}

MipmapChain::MipmapChain(int width, int height, int lastLevel, Take take) : _take(std::move(take)) {
    for (int level = 0; level <= lastLevel; ++level) _levels.push_back({LevelSize(width, height, level)});
}

void MipmapChain::Add(std::span<const Pixel> rows) { Halve(1, rows); }

// Makes rows of level `index` from whole rows of the level above. A row without its partner is
// kept in `waiting` for the next call, so the result does not depend on how the picture is cut
// into bands. Finished rows go to _take and then down to the next level, until a level finishes
// none or the levels run out.
void MipmapChain::Halve(size_t index, std::span<const Pixel> rows) {
    if (index >= _levels.size()) return;
    const PngSize above = _levels[index - 1].size;
    Level& level = _levels[index];
    const auto width = static_cast<size_t>(level.size.width);
    const auto aboveWidth = static_cast<size_t>(above.width);

    const auto halve = [&](std::span<const Pixel> upper, std::span<const Pixel> lower) {
        for (size_t x = 0; x < width; ++x) {
            // The clamp matters when the level above is one pixel wide: its column is then used
            // twice. Five columns give the pairs 0 and 1, 2 and 3.
            const size_t left = 2 * x, right = std::min(2 * x + 1, aboveWidth - 1);
            const auto mean = [&](uint8_t Pixel::*channel) {
                const int sum =
                    upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
                return static_cast<uint8_t>((sum + 2) / 4);
            };
            level.band.push_back({mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)});
        }
        ++level.made;
    };
    const int top = level.made;
    level.band.clear();
    // The height limit leaves out an odd last row: five rows make two.
    for (size_t start = 0; start + aboveWidth <= rows.size() && level.made < level.size.height; start += aboveWidth) {
        const std::span row = rows.subspan(start, aboveWidth);
        // A single row never gets a partner, so it is averaged with itself.
        if (above.height == 1) {
            halve(row, row);
        } else if (level.waiting.empty()) {
            level.waiting.assign(row.begin(), row.end());
        } else {
            halve(level.waiting, row);
            level.waiting.clear();
        }
    }
    if (level.band.empty()) return;
    _take(static_cast<int>(index), top, level.band);
    Halve(index + 1, level.band);
}

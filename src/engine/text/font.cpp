/*
 * Reads one font file through stb_truetype and converts its units to ems, so callers scale by
 * pixel size alone. The constructor checks the file and works out the values that the other
 * methods share.
 */
#include "engine/text/font.h"

#include <stdexcept>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

// The font info points into the bytes rather than copying them, so both must live equally long.
Font::Font(std::string bytes) : _bytes(std::move(bytes)), _info(std::make_unique<stbtt_fontinfo>()) {
    constexpr size_t HEADER_SIZE = 12;
    const auto* data = reinterpret_cast<const unsigned char*>(_bytes.data());
    // The size comes first because the library reads the header without knowing its length. A
    // nonzero offset rules out font collections.
    if (_bytes.size() < HEADER_SIZE || stbtt_GetFontOffsetForIndex(data, 0) != 0 ||
        !stbtt_InitFont(_info.get(), data, 0)) {
        throw std::runtime_error("Not a font file");
    }
    // With 1000 units to the em this is 0.001, so an advance of 500 becomes 0.5 em.
    _emsPerUnit = stbtt_ScaleForMappingEmToPixels(_info.get(), 1);
    for (size_t code = 0; code < _latinGlyphs.size(); ++code) {
        _latinGlyphs[code] = static_cast<uint16_t>(stbtt_FindGlyphIndex(_info.get(), static_cast<int>(code)));
    }
    int left = 0, bottom = 0, right = 0, top = 0;
    stbtt_GetCodepointBox(_info.get(), 'H', &left, &bottom, &right, &top);
    _capHeight = static_cast<float>(top) * _emsPerUnit;
}

Font::~Font() = default;

int Font::GlyphOf(char32_t character) const {
    if (character < _latinGlyphs.size()) return _latinGlyphs[character];
    return stbtt_FindGlyphIndex(_info.get(), static_cast<int>(character));
}

float Font::Advance(int glyph) const {
    int advance = 0;
    stbtt_GetGlyphHMetrics(_info.get(), glyph, &advance, nullptr);
    return static_cast<float>(advance) * _emsPerUnit;
}

float Font::Kerning(int left, int right) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(_info.get(), left, right)) * _emsPerUnit;
}

GlyphBitmap Font::Rasterise(int glyph, float size, float shift) const {
    const float scale = size * _emsPerUnit;
    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(_info.get(), glyph, scale, scale, shift, 0, &left, &top, &right, &bottom);
    // The library's y runs down: a box from -14 to 2 gives a top of 14 and a height of 16.
    GlyphBitmap bitmap{left, -top, right - left, bottom - top, {}};
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    if (!bitmap.coverage.empty()) {
        stbtt_MakeGlyphBitmapSubpixel(_info.get(), bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width,
                                      scale, scale, shift, 0, glyph);
    }
    return bitmap;
}

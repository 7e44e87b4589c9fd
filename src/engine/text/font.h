/// One face of type: its measurements, in ems, and the pictures of its glyphs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphBitmap {
    /// From the pen on the baseline to the top left corner, in pixels, y up.
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

class Font {
public:
    /// Takes the bytes of a font file that the bake made; throws if they are not a font.
    explicit Font(std::string bytes);
    ~Font();

    /// Glyph 0, a box, stands for the characters that the font lacks.
    int GlyphOf(char32_t character) const;
    float Advance(int glyph) const;
    float Kerning(int left, int right) const;
    float capHeight() const { return _capHeight; }

    /// Draws a glyph `size` pixels to the em, `shift` of a pixel to the right of the pen.
    GlyphBitmap Rasterise(int glyph, float size, float shift) const;

private:
    std::string _bytes;
    std::unique_ptr<stbtt_fontinfo> _info;
    float _emsPerUnit = 0;
    float _capHeight = 0;
    std::array<uint16_t, 256> _latinGlyphs{};
};

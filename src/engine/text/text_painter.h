/// Draws arranged text. Upright text at rest is drawn from glyphs of its exact size, on whole pixels.
#pragma once

#include <functional>

#include "engine/util/math.h"

class Batch;
class GlyphCache;
class TextLayout;
struct CharacterStyle;

class TextPainter {
public:
    using ColorOf = std::function<Color(const CharacterStyle&)>;

    /// `density` is the pixels to a unit at rest. Text that is `zooming` is stretched from a few sizes around that,
    /// rather than filling the cache with a size for each frame.
    TextPainter(GlyphCache& glyphs, const TextLayout& layout, float density, bool zooming)
        : _glyphs(glyphs), _layout(layout), _density(density), _zooming(zooming) {}

    void Draw(Batch& batch, const Transform& toPixels, const ColorOf& colorOf) const;

private:
    GlyphCache& _glyphs;
    const TextLayout& _layout;
    float _density;
    bool _zooming;
};

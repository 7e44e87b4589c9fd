/// Draws arranged text. Upright text at rest is drawn from glyphs of its exact size, on whole pixels.
#pragma once

#include "engine/util/math.h"

class Batch;
class GlyphCache;
class TextLayout;

class TextPainter {
public:
    /// `density` is the pixels to a unit at rest. Text that is `zooming` is stretched from a few sizes around that,
    /// rather than filling the cache with a size for each frame.
    TextPainter(GlyphCache& glyphs, const TextLayout& layout, float density, bool zooming)
        : _glyphs(glyphs), _layout(layout), _density(density), _zooming(zooming) {}

    /// `color` is for the characters without one of their own. `tint` multiplies all.
    void Draw(Batch& batch, const Transform& toPixels, Color color, Color tint) const;
    /// Every character in the one colour.
    void DrawSilhouette(Batch& batch, const Transform& toPixels, Color color) const;

private:
    template <class ColorOf>
    void Paint(Batch& batch, const Transform& toPixels, ColorOf colorOf) const;

    GlyphCache& _glyphs;
    const TextLayout& _layout;
    float _density;
    bool _zooming;
};

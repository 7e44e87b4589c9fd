/*
 * Turns the glyphs that a layout has placed into quads in a batch. Draw chooses one size of cached
 * picture for the whole text from the scale of the transform, then moves a single stamp transform
 * from pen to pen and adds each glyph's picture and underline. Pens and widths come from the
 * layout's Arrange, so that has to run first.
 */
#include "engine/text/text_painter.h"

#include "engine/render/batch.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"

namespace {

/// In ems.
constexpr float UNDERLINE_DROP = 0.11f;
constexpr float UNDERLINE_THICKNESS = 0.07f;
constexpr float ZOOM_STEPS_PER_DOUBLING = 2;
/// Larger glyphs are spaced evenly enough on whole pixels.
constexpr float LARGEST_PHASED_SIZE = 48;

Batch::Corners Corners(const Transform& transform, const Rect& rect) {
    return {transform.Apply(rect.min()), transform.Apply({rect.max().x, rect.y}), transform.Apply(rect.max()),
            transform.Apply({rect.x, rect.max().y})};
}

}  // namespace

void TextPainter::Draw(Batch& batch, const Transform& toPixels, const ColorOf& colorOf) const {
    const float scale = std::max(toPixels.xAxis.length(), toPixels.yAxis.length());
    // Written as a negation so that a NaN scale is turned away too. Past this line the scale is
    // above zero, as the logarithm and the division by size need.
    if (!(scale * _layout.size() >= 1)) return;
    // Rounds the zoom to half doublings. At density 2 and scale 3, log2(1.5) is 0.58, which rounds
    // to 0.5: the pictures are made for scale 2.83 and stretched by 1.06.
    const float zoomStep = std::round(std::log2(scale / _density) * ZOOM_STEPS_PER_DOUBLING) / ZOOM_STEPS_PER_DOUBLING;
    const float wanted = _layout.size() * (_zooming ? _density * std::exp2(zoomStep) : scale);
    const float size = std::min(wanted, GlyphCache::MAX_SIZE);
    const bool upright =
        (toPixels.xAxis - Vec2{scale, 0}).length() + (toPixels.yAxis - Vec2{0, scale}).length() < 1e-3f;
    // A size cut down to MAX_SIZE has to be stretched, so it cannot go pixel for pixel.
    const bool crisp = upright && !_zooming && size == wanted;
    const int phases = size <= LARGEST_PHASED_SIZE ? GlyphCache::PHASES : 1;

    // From the pixels of the cached glyphs, with the pen at the origin.
    const float unit = _layout.size() / size;
    Transform stamp = crisp ? Transform() : Transform{toPixels.xAxis * unit, toPixels.yAxis * unit};
    const Rect seen = batch.clip().value_or(batch.viewport());
    const float reach = 2 * scale * _layout.size();

    for (const TextLayout::Glyph& glyph : _layout.glyphs()) {
        Vec2 pen = toPixels.Apply(glyph.pen);
        if (glyph.width == 0 || pen.y < seen.y - reach || pen.y > seen.max().y + reach) continue;
        int phase = 0;
        if (crisp) {
            // Half a phase is added so that cutting off rounds to the nearest phase. If there were
            // 4, a pen at 10.3 would give 10.425, so pixel 10 and phase 1; one at 10.9 would give
            // pixel 11 and phase 0.
            const float x = pen.x + 0.5f / static_cast<float>(phases);
            pen = {std::floor(x), std::round(pen.y)};
            phase = std::min(static_cast<int>((x - pen.x) * static_cast<float>(phases)), phases - 1);
        }
        stamp.origin = {pen, 0};
        const Color color = colorOf(glyph.style);
        const GlyphCache::Entry& picture = _glyphs.Get(*glyph.font, glyph.index, size, phase);
        if (picture.texture) batch.Quad(picture.texture, Corners(stamp, picture.bounds), picture.uv, color);

        if (glyph.style.underline) {
            const float thickness = std::max(1.f, std::round(UNDERLINE_THICKNESS * size));
            // The pen was moved to a whole pixel for the picture; this brings the line back to
            // where the glyph truly starts.
            const float start = crisp ? toPixels.Apply(glyph.pen).x - pen.x : 0;
            const Rect line{start, -std::round(UNDERLINE_DROP * size) - thickness, glyph.width / unit, thickness};
            batch.Quad(nullptr, Corners(stamp, line), {}, color);
        }
    }
}

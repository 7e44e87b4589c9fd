/*
 * Draws each glyph once per font, rounded size and phase, and packs the pictures into shelves on
 * texture pages. Get looks an entry up or has Add draw it into the place that ShelfFor finds. Only
 * the last page is still being filled.
 */
#include "engine/text/glyph_cache.h"

#include <cmath>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace {

constexpr int PAGE_SIDE = 1024;
constexpr size_t PAGES_KEPT = 4;
/// Empty pixels around each glyph, so that filtering fades its edges and never reaches a neighbour.
constexpr int BORDER = 1;
constexpr int SHELF_STEP = 8;
constexpr float SIZES_PER_PIXEL = 8;

Rect RectOf(int x, int y, int width, int height, float unit) {
    const auto scaled = [unit](int pixels) { return static_cast<float>(pixels) * unit; };
    return {scaled(x), scaled(y), scaled(width), scaled(height)};
}

}  // namespace

size_t GlyphCache::Hash::operator()(const Key& key) const {
    const auto mix = [](size_t hash, int value) { return hash * 1021 + static_cast<size_t>(value); };
    return mix(mix(mix(reinterpret_cast<uintptr_t>(key.font), key.size), key.glyph), key.phase);
}

GlyphCache::GlyphCache() = default;
GlyphCache::~GlyphCache() = default;

const GlyphCache::Entry& GlyphCache::Get(const Font& font, int glyph, float size, int phase) {
    // Sizes are rounded to eighths of a pixel: 13.3 becomes 106, and is drawn at 13.25.
    const Key key{&font, glyph, static_cast<int>(std::lround(size * SIZES_PER_PIXEL)), phase};
    const auto [entry, isNew] = _entries.try_emplace(key);
    if (isNew) entry->second = Add(font, glyph, static_cast<float>(key.size) / SIZES_PER_PIXEL, phase);
    return entry->second;
}

void GlyphCache::Trim() {
    if (_pages.size() <= PAGES_KEPT) return;
    // Entries point into the pages, so all three lists must be emptied together.
    _entries.clear();
    _pages.clear();
    _shelves.clear();
}

GlyphCache::Entry GlyphCache::Add(const Font& font, int glyph, float size, int phase) {
    const GlyphBitmap bitmap = font.Rasterise(glyph, size, static_cast<float>(phase) / PHASES);
    // A blank glyph, such as a space, is cached too, but takes no room on a page.
    if (bitmap.coverage.empty()) return {};

    const int width = bitmap.width + 2 * BORDER, height = bitmap.height + 2 * BORDER;
    Shelf& shelf = ShelfFor(width, height);
    const Rect uv = RectOf(shelf.used, shelf.y, width, height, 1.f / PAGE_SIDE);
    _pages.back()->SetPixels(shelf.used + BORDER, shelf.y + BORDER, bitmap.width, bitmap.height, bitmap.coverage);
    shelf.used += width;
    // The y is the bottom edge: a top of 14 and a bordered height of 18 give 14 + 1 - 18 = -3.
    return {_pages.back().get(), uv, RectOf(bitmap.left - BORDER, bitmap.top + BORDER - height, width, height, 1)};
}

GlyphCache::Shelf& GlyphCache::ShelfFor(int width, int height) {
    // Rounding up, say from 18 to 24, lets glyphs of similar height share a shelf.
    height = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.used + width <= PAGE_SIDE) return shelf;
    }
    int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (_pages.empty() || y + height > PAGE_SIDE) {
        _pages.push_back(std::make_unique<Texture>(PAGE_SIDE, PAGE_SIDE, Texture::Format::Coverage));
        // The old page's shelves are forgotten, so whatever room they had left stays unused.
        _shelves.clear();
        y = 0;
    }
    return _shelves.emplace_back(Shelf{y, height, 0});
}

/// Pictures of glyphs at the exact pixel sizes in use, packed into textures as they are needed.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/util/math.h"

class Font;
class Texture;

class GlyphCache {
public:
    /// A glyph is kept at this many offsets within a pixel, so that letters are evenly spaced and still crisp.
    static constexpr int PHASES = 3;
    static constexpr float MAX_SIZE = 256;

    struct Entry {
        /// Null for a blank.
        Texture* texture = nullptr;
        Rect uv;
        /// From the pen, in pixels.
        Rect bounds;
    };

    GlyphCache();
    ~GlyphCache();

    /// `size` is in pixels to the em, at most MAX_SIZE. The entry is valid until the next Trim.
    const Entry& Get(const Font& font, int glyph, float size, int phase);
    /// Starts afresh once sizes that are no longer used have piled up. Call it between frames.
    void Trim();
    size_t pageCount() const { return _pages.size(); }

private:
    struct Key {
        const Font* font;
        int glyph, size, phase;

        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& key) const;
    };
    /// A row of a page, filled from the left.
    struct Shelf {
        int y, height, used;
    };

    Entry Add(const Font& font, int glyph, float size, int phase);
    Shelf& ShelfFor(int width, int height);

    std::unordered_map<Key, Entry, Hash> _entries;
    std::vector<std::unique_ptr<Texture>> _pages;
    /// Of the last page.
    std::vector<Shelf> _shelves;
};

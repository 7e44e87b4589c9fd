/// The baked atlases. Sprites come from an index, so their sizes are known without touching a picture; a page is
/// decoded when it is first drawn, and leaves memory again when it has long gone unseen or another needs the room.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/util/service.h"

class Sprite;

class SpriteLibrary : public Service<SpriteLibrary> {
public:
    /// Null for an unknown name. Callers share sprites through Resources::Load.
    std::shared_ptr<Sprite> Create(const std::string& name);

    bool highDefinition() const { return _highDefinition; }
    void SetHighDefinition(bool highDefinition);

    /// Called after each drawn frame.
    void UnloadIdlePages();
    /// Of the pages in memory now.
    size_t loadedPixels() const;

    /// While one lives, what is drawn is a picture apart from the screen, made once in a while, as a bake is: its
    /// pages may push out the screen's, and those that only it drew leave memory when it ends, so that the two sets
    /// are not held together. The screen's pages come back as it is next drawn.
    class DrawingApart {
    public:
        DrawingApart();
        ~DrawingApart();
        DrawingApart(const DrawingApart&) = delete;
        DrawingApart& operator=(const DrawingApart&) = delete;
    };

private:
    class Page;

    struct Entry {
        std::shared_ptr<Page> page;
        std::string_view numbers;
    };

    void ReadIndex();
    /// Unloads pages that are out of sight, the large and long unseen first, until that many more pixels fit the
    /// budget. While drawing apart, what is out of sight is what this drawing has not used.
    void MakeRoom(size_t pixels);

    std::optional<std::string> _index;
    std::unordered_map<std::string_view, Entry> _entries;
    std::vector<std::shared_ptr<Page>> _pages;
    bool _highDefinition = false;
    bool _drawingApart = false;
};

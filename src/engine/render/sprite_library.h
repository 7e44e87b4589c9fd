/// The baked atlases. Sprites come from an index, so their sizes are known without touching a picture; a page is
/// decoded when it is first drawn, and leaves memory again when it has long gone unseen or another needs the room.
#pragma once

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

private:
    class Page;

    struct Entry {
        std::shared_ptr<Page> page;
        std::string_view numbers;
    };

    void ReadIndex();
    /// Unloads pages that are out of sight, the large and long unseen first, until that many more pixels fit the
    /// budget.
    void MakeRoom(size_t pixels);

    std::optional<std::string> _index;
    std::unordered_map<std::string_view, Entry> _entries;
    std::vector<std::shared_ptr<Page>> _pages;
    bool _highDefinition = false;
};

#include "engine/render/sprite_library.h"

#include "engine/data/fields.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/util/log.h"

namespace {

constexpr const char* INDEX = "Sprites/index.txt";
constexpr int IDLE_FRAMES_KEPT = 1800;
/// At standard density: enough for the map and the screens that keep opening over it.
constexpr size_t PIXEL_BUDGET = 11'000'000;

/// Removes the text up to and including the separator, and returns it without the separator.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::vector<float> Numbers(std::string_view text, size_t count) {
    static const Origin ORIGIN{std::make_shared<const std::string>(INDEX)};
    return FieldText{text, ORIGIN}.Numbers(count, count);
}

}  // namespace

class SpriteLibrary::Page : public Texture, public Object {
public:
    Page(std::string_view name, int width, int height, bool mipmaps)
        : Texture(width, height, Format::Rgba, mipmaps ? Filter::Mipmaps : Filter::Bilinear), _name(name) {}

    void Bind() override {
        if (SpriteLibrary::Get()._drawingApart) {
            _drawnApart = true;
        } else {
            _idleFrames = 0;
        }
        Texture::Bind();
    }

    Bitmap ReadPixels() override { return DecodePng(ReadFile()); }

    size_t loadedPixels() const { return _object ? _pixels : 0; }
    int idleFrames() const { return _idleFrames; }
    /// Since the drawing apart began.
    bool drawnApart() const { return _drawnApart; }
    /// If only the drawing apart used it.
    bool drawnOnlyApart() const { return _object && _drawnApart && _idleFrames > 1; }
    void EndDrawingApart() { _drawnApart = false; }

    void Unload() { _object.Reset(); }
    void UnloadIfIdle() {
        if (_object && ++_idleFrames > IDLE_FRAMES_KEPT) Unload();
    }

private:
    std::string ReadFile() {
        const Resources& resources = Resources::Get();
        std::optional<std::string> file;
        if (SpriteLibrary::Get().highDefinition()) {
            const std::string path = "Sprites/hd/" + _name + ".png";
            file = resources.ReadFile(path);
            if (!file) Platform::Get().FetchLateResource(path, Guard(this, [this] { Sharpen(); }));
        }
        if (!file) file = resources.ReadFile("Sprites/sd/" + _name + ".png");
        return file.value_or("");
    }

    /// The high-definition picture has arrived, for which the standard one was standing in.
    void Sharpen() {
        Unload();
        Renderer::Get().onContextReset.Raise();
    }

    /// The picture goes to GL a band at a time, so that it is never in memory whole besides GL's own copy.
    void Upload() override {
        try {
            const std::string file = ReadFile();
            const PngSize size = ReadPngSize(file);
            if (size.width == 0) throw std::runtime_error("Not a readable PNG file");
            _pixels = size_t{1} * size.width * size.height;
            SpriteLibrary::Get().MakeRoom(_pixels);
            // The smaller levels are made here too, band by band: the driver would make them from a whole copy.
            for (int level = 0; level <= lastLevel(); ++level) {
                const PngSize levelSize = MipmapChain::LevelSize(size.width, size.height, level);
                Allocate(levelSize.width, levelSize.height, nullptr, level);
            }
            MipmapChain mipmaps(size.width, size.height, lastLevel(),
                                [this, &size](int level, int top, std::span<const Pixel> band) {
                                    const int width = MipmapChain::LevelSize(size.width, size.height, level).width;
                                    ReplaceRows(top, width, static_cast<int>(band.size()) / width, band.data(), level);
                                });
            DecodePngBands(file, true, [&](int top, std::span<const Pixel> band) {
                ReplaceRows(top, size.width, static_cast<int>(band.size()) / size.width, band.data());
                mipmaps.Add(band);
            });
        } catch (const std::exception& error) {
            Log::Error("The atlas page '{}' cannot be loaded: {}", _name, error.what());
            const Pixel clear;
            for (int level = 0; level <= lastLevel(); ++level) Allocate(1, 1, &clear, level);
        }
    }

    std::string _name;
    size_t _pixels = 0;
    /// Frames drawn since the screen last showed it. One never shown counts as long unseen.
    int _idleFrames = IDLE_FRAMES_KEPT;
    bool _drawnApart = false;
};

void SpriteLibrary::ReadIndex() {
    _index = Resources::Get().ReadFile(INDEX).value_or("");
    for (std::string_view rest = *_index; !rest.empty();) {
        std::string_view line = TakeUntil(rest, '\n');
        const std::string_view kind = TakeUntil(line, ' ');
        const std::string_view name = TakeUntil(line, ' ');
        if (kind == "page") {
            const std::vector<float> numbers = Numbers(line, 3);
            _pages.push_back(
                std::make_shared<Page>(name, RoundToInt(numbers[0]), RoundToInt(numbers[1]), numbers[2] != 0));
        } else if (!_pages.empty()) {
            _entries[name] = {_pages.back(), line};
        }
    }
}

std::shared_ptr<Sprite> SpriteLibrary::Create(const std::string& name) {
    if (!_index) ReadIndex();
    const auto entry = _entries.find(name);
    if (entry == _entries.end()) return nullptr;

    // The index measures from the top left; tools/bake/steps/sprites.py lists its columns.
    const std::vector<float> n = Numbers(entry->second.numbers, 15);
    const Rect place{n[0], n[1], n[2], n[3]};
    const Vec2 trim{n[4], n[5]};
    const Vec2 pivot{n[8], n[9]};

    auto sprite = std::make_shared<Sprite>(entry->second.page);
    const Vec2 page = sprite->size();
    sprite->_name = name;
    sprite->_uv = {place.x / page.x, place.y / page.y, place.width / page.x, place.height / page.y};
    sprite->_size = {n[6], n[7]};
    sprite->_pivot = {pivot.x, sprite->_size.y - pivot.y};
    sprite->_bounds = {trim.x - pivot.x, pivot.y - trim.y - place.height, place.width, place.height};
    sprite->_border = {n[10], n[11], n[12], n[13]};
    sprite->_opaque = n[14] != 0;
    return sprite;
}

void SpriteLibrary::SetHighDefinition(bool highDefinition) {
    if (std::exchange(_highDefinition, highDefinition) == highDefinition) return;
    for (const auto& page : _pages) page->Unload();
}

void SpriteLibrary::MakeRoom(size_t pixels) {
    std::vector<Page*> unseen;
    for (const auto& page : _pages) {
        pixels += page->loadedPixels();
        if (_drawingApart ? !page->drawnApart() && page->loadedPixels() > 0 : page->idleFrames() > 1) {
            unseen.push_back(page.get());
        }
    }
    const auto waste = [](const Page* page) { return uint64_t{page->loadedPixels()} * page->idleFrames(); };
    std::sort(unseen.begin(), unseen.end(), [&](const Page* a, const Page* b) { return waste(a) > waste(b); });
    for (Page* page : unseen) {
        if (pixels <= PIXEL_BUDGET * (_highDefinition ? 4 : 1)) break;
        pixels -= page->loadedPixels();
        page->Unload();
    }
}

void SpriteLibrary::UnloadIdlePages() {
    for (const auto& page : _pages) page->UnloadIfIdle();
}

size_t SpriteLibrary::loadedPixels() const {
    size_t pixels = 0;
    for (const auto& page : _pages) pixels += page->loadedPixels();
    return pixels;
}

SpriteLibrary::DrawingApart::DrawingApart() { SpriteLibrary::Get()._drawingApart = true; }

SpriteLibrary::DrawingApart::~DrawingApart() {
    SpriteLibrary& library = SpriteLibrary::Get();
    library._drawingApart = false;
    std::vector<Page*> done;
    for (const auto& page : library._pages) {
        if (page->drawnOnlyApart()) done.push_back(page.get());
        page->EndDrawingApart();
    }
    // A driver frees a texture only once the draws that use it are done, so each bake in a row would add its own.
    if (!done.empty()) Renderer::Get().Finish();
    for (Page* page : done) page->Unload();
}

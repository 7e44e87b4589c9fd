#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/util/object.h"
#include "engine/util/service.h"

/// A background load. `asset` stays null when there is no such resource, or when it is broken.
template <class T>
struct ResourceRequest {
    bool done = false;
    std::shared_ptr<T> asset;
};

/// The packaged resources, by path without extension ("Sounds/click"). Everyone who loads a path shares one object.
/// A type is a resource when it has `static std::shared_ptr<T> LoadResource(const std::string& path)`, which
/// returns null for a missing one and throws DataError for a broken one.
class Resources : public Service<Resources> {
public:
    /// `clock` gives seconds, and limits how long a frame spends on background loads.
    Resources(std::string folder, std::function<double()> clock);

    /// Another folder to look in, ahead of the earlier ones.
    void AddFolder(std::string folder);

    /// A file's bytes, by path with extension. No path reaches outside the folders.
    std::optional<std::string> ReadFile(const std::string& path) const;
    /// Where that file lies on disk.
    std::optional<std::string> Locate(const std::string& path) const;
    /// The paths, with extension, of the files directly in the folder, sorted.
    std::vector<std::string> List(const std::string& folder) const;

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        using Plain = std::remove_const_t<T>;
        const Key key{typeid(Plain), path};
        auto& loaded = Get()._loaded;
        if (const auto known = loaded.find(key); known != loaded.end()) {
            return std::static_pointer_cast<T>(known->second);
        }
        std::shared_ptr<Plain> asset = Plain::LoadResource(path);
        if (asset) loaded[key] = asset;
        return asset;
    }

    /// Done at the start of a later frame: `co_await Until([&] { return request->done; })`.
    template <class T>
    static std::shared_ptr<const ResourceRequest<T>> LoadAsync(std::string path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        Get()._queue.push_back([request, path = std::move(path)] {
            request->done = true;
            request->asset = Load<T>(path);
        });
        return request;
    }

    /// Forgets the asset, which is freed when its last user lets go.
    static void Unload(const void* asset);
    /// Frees every asset that nobody uses.
    static void UnloadUnused();

    /// Finishes as many background loads as the frame has time for.
    void Update();

private:
    using Key = std::pair<std::type_index, std::string>;

    std::vector<std::string> _folders;
    std::function<double()> _clock;
    std::map<Key, std::shared_ptr<void>> _loaded;
    std::deque<Action> _queue;
};

/// True for a relative path that cannot leave the folder it is joined to.
bool IsContainedPath(std::string_view path);
/// A whole file, or nothing when there is none or it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
/// A whole file, or nothing when there is none at the path. Throws `std::runtime_error` when something else is there,
/// when it cannot be read, or when it holds more than `limit` bytes.
std::optional<std::string> ReadFileIfAny(const std::string& path, size_t limit);

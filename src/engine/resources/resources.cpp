#include "engine/resources/resources.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/util/log.h"
#include "engine/util/strings.h"

namespace {

constexpr double FRAME_BUDGET = 0.02;

}  // namespace

bool IsContainedPath(std::string_view path) {
    if (path.starts_with('/') || path.find_first_of(std::string_view("\\\0", 2)) != path.npos) return false;
    const auto parts = Split(path, '/');
    return std::find(parts.begin(), parts.end(), "..") == parts.end();
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    // Sized up front, for a string that grew as it went could take twice the file's size.
    std::string bytes;
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        if (const long size = std::ftell(file.get()); size > 0) bytes.reserve(static_cast<size_t>(size));
        std::rewind(file.get());
    }
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

Resources::Resources(std::string folder, std::function<double()> clock)
    : _folders{std::move(folder)}, _clock(std::move(clock)) {}

void Resources::AddFolder(std::string folder) { _folders.insert(_folders.begin(), std::move(folder)); }

std::optional<std::string> Resources::Locate(const std::string& path) const {
    if (!IsContainedPath(path)) return std::nullopt;
    for (const std::string& folder : _folders) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder + "/" + path, ignored)) return folder + "/" + path;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const std::string& path) const {
    const auto location = Locate(path);
    return location ? ReadWholeFile(*location) : std::nullopt;
}

std::vector<std::string> Resources::List(const std::string& folder) const {
    if (!IsContainedPath(folder)) return {};
    std::set<std::string> paths;
    for (const std::string& base : _folders) {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(base + "/" + folder, ignored)) {
            if (entry.is_regular_file()) paths.insert(folder + "/" + entry.path().filename().string());
        }
    }
    return {paths.begin(), paths.end()};
}

void Resources::Unload(const void* asset) {
    std::erase_if(Get()._loaded, [&](const auto& entry) { return entry.second.get() == asset; });
}

void Resources::UnloadUnused() {
    // Freeing one asset can leave those it referred to unused.
    while (std::erase_if(Get()._loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void Resources::Update() {
    if (_queue.empty()) return;
    const double deadline = _clock() + FRAME_BUDGET;
    do {
        const Action load = std::move(_queue.front());
        _queue.pop_front();
        LogExceptions(load);
    } while (!_queue.empty() && _clock() < deadline);
}

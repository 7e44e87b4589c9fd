/*
 * Finds files by relative path in an ordered list of folders, reads them, and looks after loaded
 * assets and queued loads. Reading goes from Locate() through ReadWholeFile() to ReadFileIfAny(),
 * and the middle step turns read errors into an empty result. Loaded assets are shared pointers,
 * whose use counts tell which can go. Update() works through the queue within a time budget.
 */
#include "engine/resources/resources.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <set>
#include <system_error>

#include "engine/util/file_descriptor.h"
#include "engine/util/log.h"
#include "engine/util/strings.h"

namespace {

constexpr double FRAME_BUDGET = 0.02;

}  // namespace

bool IsContainedPath(std::string_view path) {
    // The explicit length of 2 makes the zero byte one of the characters searched for, instead of
    // the end of the text.
    if (path.starts_with('/') || path.find_first_of(std::string_view("\\\0", 2)) != path.npos) return false;
    const auto parts = Split(path, '/');
    // Only a whole part counts: "a/../b" is refused, while "a..b" is an ordinary name.
    return std::find(parts.begin(), parts.end(), "..") == parts.end();
}

std::optional<std::string> ReadFileIfAny(const std::string& path, size_t limit) {
    // Opened without waiting, or a named pipe would hold the game until something wrote to it.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        // ENOTDIR means that a part of the path is a file, so nothing can exist below it. Other
        // errors are thrown, to tell a missing file from an unreadable one.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw std::system_error(errno, std::generic_category());
    }

    // A folder opens too, and may claim any size. The size is only a hint anyway: the system's own files claim none,
    // and a file can grow while it is read.
    struct stat status {};
    if (fstat(file.get(), &status) != 0) throw std::system_error(errno, std::generic_category());
    if (!S_ISREG(status.st_mode)) throw std::runtime_error("it is not a file");
    std::string bytes;
    bytes.reserve(std::min(static_cast<size_t>(std::max<off_t>(status.st_size, 0)), limit));
    char block[16384];
    while (true) {
        const ssize_t count = read(file.get(), block, sizeof block);
        // A signal interrupted the call before it read anything, so it is simply repeated.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw std::system_error(errno, std::generic_category());
        if (count == 0) return bytes;
        // The bytes held never exceed the limit, so the subtraction cannot wrap. With a limit of
        // 20000 and 16384 bytes read, 3616 more are accepted; a file of exactly the limit passes.
        if (static_cast<size_t>(count) > limit - bytes.size()) {
            throw std::runtime_error(fmt::format("it holds more than {} bytes", limit));
        }
        bytes.append(block, static_cast<size_t>(count));
    }
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    try {
        // std::system_error is a runtime_error too, so failed system calls end up in the same
        // handler as folders.
        return ReadFileIfAny(path, std::numeric_limits<size_t>::max());
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

Resources::Resources(std::string folder, std::function<double()> clock)
    : _folders{std::move(folder)}, _clock(std::move(clock)) {}

// Locate() takes the first match, so the folder added last hides files of the same path in the
// earlier ones.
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
        // With the error code, a base that lacks this folder gives an empty iteration instead of
        // an exception. The set merges paths found in several bases and sorts them.
        for (const auto& entry : std::filesystem::directory_iterator(base + "/" + folder, ignored)) {
            if (entry.is_regular_file()) paths.insert(folder + "/" + entry.path().filename().string());
        }
    }
    return {paths.begin(), paths.end()};
}

// Drops only the reference held here: anyone still sharing the asset keeps it alive.
void Resources::Unload(const void* asset) {
    std::erase_if(Get()._loaded, [&](const auto& entry) { return entry.second.get() == asset; });
}

// A count of 1 means that only _loaded holds the asset. Passes repeat until one removes nothing.
void Resources::UnloadUnused() {
    // Freeing one asset can leave those it referred to unused.
    while (std::erase_if(Get()._loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void Resources::Update() {
    if (_queue.empty()) return;
    const double deadline = _clock() + FRAME_BUDGET;
    // At least one load runs in each call, so a slow one cannot block the queue for good. With
    // loads of 0.015 each, the second still starts before 0.02, and the third waits for the next
    // call.
    do {
        // The action leaves the queue before it runs, so it can queue further loads without
        // disturbing its own entry.
        const Action load = std::move(_queue.front());
        _queue.pop_front();
        LogExceptions(load);
    } while (!_queue.empty() && _clock() < deadline);
}

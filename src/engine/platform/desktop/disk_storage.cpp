/*
 * Keeps each value in a file of its own, named by PathOf. Write fills a draft in the same folder,
 * forces it to disk and renames it over the old file, then syncs the folder so that the rename
 * lasts too. Failed writes and removals throw, while trouble with the folder at start-up is only
 * logged. Drafts left by a killed process are cleared at the next start.
 */
#include "engine/platform/desktop/disk_storage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/platform/desktop/environment.h"
#include "engine/resources/resources.h"
#include "engine/util/file_descriptor.h"
#include "engine/util/log.h"

namespace {

// No key can clash with a draft, because PathOf escapes a leading dot.
constexpr const char* DRAFT = ".draft-";

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // An interrupted write is tried again, and a partial one goes on from where it stopped.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

/// A process killed while writing leaves its draft behind. A recent one may belong to a game that is still running.
void RemoveAbandonedDrafts(const std::string& folder) {
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().filename().string().starts_with(DRAFT) && entry.last_write_time(ignored) < longAgo) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

}  // namespace

DiskStorage::DiskStorage(const std::string& dataFolder) : _folder(dataFolder + "/prefs") {
    std::error_code error;
    // True only if the folder was made just now, so the permissions of an existing one are left
    // alone.
    if (std::filesystem::create_directories(_folder, error))
        std::filesystem::permissions(_folder, std::filesystem::perms::owner_all, error);
    // An existing folder gives no error above even if it is read-only, so access is tested
    // separately. Reaching files inside also needs the execute permission.
    if (!error && access(_folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) {
        Log::Error("Cannot write to the data folder '{}': {}. The game will not be saved.", dataFolder,
                   error.message());
        return;
    }
    RemoveAbandonedDrafts(_folder);
}

std::string DiskStorage::DefaultDataFolder() {
    if (const std::string data = EnvironmentVariable("XDG_DATA_HOME"); !data.empty()) return data + "/county-seat";
    if (const std::string home = EnvironmentVariable("HOME"); !home.empty()) return home + "/.local/share/county-seat";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir");
}

std::optional<std::string> DiskStorage::Read(const std::string& key) {
    // Has the same limit as Write.
    return ReadFileIfAny(PathOf(key), LONGEST_VALUE);
}

void DiskStorage::Write(const std::string& key, const std::string& value) {
    // What is stored must read back.
    if (value.size() > LONGEST_VALUE)
        throw std::runtime_error(fmt::format("it is longer than {} bytes", LONGEST_VALUE));
    std::string draft = _folder + "/" + DRAFT + "XXXXXX";
    // Replaces the six X's in place, so from here on `draft` holds the real name. The file is
    // created readable by its owner alone.
    const FileDescriptor file(mkostemp(draft.data(), O_CLOEXEC));
    if (file.get() < 0) throw std::system_error(errno, std::generic_category());
    // The order matters: if the rename came before the fsync, a power cut could leave the key's
    // name on an empty or partial file. Within one folder, rename swaps the files in a single
    // step.
    if (!WriteAll(file.get(), value) || fsync(file.get()) != 0 || rename(draft.c_str(), PathOf(key).c_str()) != 0) {
        // Saved because unlink may overwrite errno.
        const int cause = errno;
        unlink(draft.c_str());
        throw std::system_error(cause, std::generic_category());
    }
    SyncFolder();
}

void DiskStorage::Remove(const std::string& key) {
    // Removing a key that was never stored is not an error.
    if (access(PathOf(key).c_str(), F_OK) != 0) return;
    if (unlink(PathOf(key).c_str()) != 0) throw std::system_error(errno, std::generic_category());
    SyncFolder();
}

// Keys can hold text from a server. Escaping all but the plainest characters keeps every key inside the folder.
std::string DiskStorage::PathOf(const std::string& key) const {
    std::string name;
    for (const unsigned char character : key) {
        const bool plain =
            std::isalnum(character) || character == '_' || character == '-' || (character == '.' && !name.empty());
        // "a/b" becomes "a%2Fb" and ".x" becomes "%2Ex". The percent sign is itself escaped, so
        // two different keys cannot produce the same name.
        name += plain ? std::string(1, static_cast<char>(character)) : fmt::format("%{:02X}", character);
    }
    // A bare "%" can stand for the empty key, since elsewhere two hex digits follow it.
    return _folder + "/" + (name.empty() ? "%" : name);
}

void DiskStorage::SyncFolder() const {
    const FileDescriptor folder(open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A failure here is not reported, as the change itself has already been made.
    if (folder.get() >= 0) fsync(folder.get());
}

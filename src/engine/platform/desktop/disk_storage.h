#pragma once

#include "engine/platform/storage.h"

/// One private file per key in `<data folder>/prefs`. However a write is cut short, the old or the new value remains.
class DiskStorage final : public Storage {
public:
    /// Makes the folder. One that cannot be made or written to is logged, and still gives what it holds.
    explicit DiskStorage(const std::string& dataFolder);

    /// `$XDG_DATA_HOME/county-seat`, or its equivalent in the home folder.
    static std::string DefaultDataFolder();

    std::optional<std::string> Read(const std::string& key) override;
    void Write(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;

private:
    std::string PathOf(const std::string& key) const;
    void SyncFolder() const;

    std::string _folder;
};

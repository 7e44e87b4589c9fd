#pragma once

#include <cstddef>
#include <optional>
#include <string>

/// Where a platform keeps texts from one run to the next. Game code goes through `Preferences`.
class Storage {
public:
    /// Far more than any saved game, whose four years take some 100 KB. A storage may refuse a longer value, and
    /// then reads one that it finds longer as unreadable.
    static constexpr size_t LONGEST_VALUE = 8 << 20;

    virtual ~Storage() = default;

    /// Nothing when the key holds nothing. Throws `std::runtime_error` when it holds what cannot be read.
    virtual std::optional<std::string> Read(const std::string& key) = 0;
    /// Both throw `std::runtime_error` when they fail, and then leave the old value in place.
    virtual void Write(const std::string& key, const std::string& value) = 0;
    virtual void Remove(const std::string& key) = 0;

    /// Kept by Preferences: from a value that was refused until one that was taken.
    bool isRefusing = false;
};

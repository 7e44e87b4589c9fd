#pragma once

#include <optional>
#include <string>

/// Where a platform keeps texts from one run to the next. Game code goes through `Preferences`.
class Storage {
public:
    virtual ~Storage() = default;

    virtual std::optional<std::string> Read(const std::string& key) = 0;
    /// Both throw when they fail, and then leave the old value in place.
    virtual void Write(const std::string& key, const std::string& value) = 0;
    virtual void Remove(const std::string& key) = 0;
};

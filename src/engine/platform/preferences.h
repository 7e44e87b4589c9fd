#pragma once

#include <string>

/// Texts kept by key from one run to the next. A change reaches the storage at once; there is nothing to flush.
class Preferences {
public:
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");

    /// These two log a failure and return false. The old value then stays.
    static bool SetString(const std::string& key, const std::string& value);
    static bool DeleteKey(const std::string& key);
};

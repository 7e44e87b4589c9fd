#pragma once

#include <string>

/// Texts kept by key from one run to the next. A change reaches the storage at once; there is nothing to flush.
class Preferences {
public:
    /// True, too, for a value that cannot be read: something is stored there.
    static bool HasKey(const std::string& key);
    /// The fallback, too, for a value that cannot be read, which is logged.
    static std::string GetString(const std::string& key, const std::string& fallback = "");

    /// These two log a failure and return false. The old value then stays.
    static bool SetString(const std::string& key, const std::string& value);
    static bool DeleteKey(const std::string& key);

    /// From a value that the storage refused until one that it took, in this run. Whoever tells the player of a
    /// refusal can go by this to tell them once.
    static bool isRefusing();
};

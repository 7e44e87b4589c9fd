/*
 * Keeps texts in the platform's storage and turns its exceptions into logged errors and plain
 * results. Changes go through Attempt, which reports success as a bool; reads catch for
 * themselves, since each has its own answer to a fault.
 */
#include "engine/platform/preferences.h"

#include "engine/platform/platform.h"
#include "engine/platform/storage.h"
#include "engine/util/log.h"

namespace {

Storage& Stored() { return Platform::Get().storage(); }

bool Attempt(std::string_view verb, const std::string& key, const Action& change) {
    try {
        change();
        return true;
    } catch (const std::runtime_error& error) {
        // Only runtime errors, which Storage promises for its failures, end here. Other exceptions
        // pass through to the caller.
        Log::Error("[Preferences] Could not {} '{}': {}", verb, key, error.what());
        return false;
    }
}

}  // namespace

bool Preferences::HasKey(const std::string& key) {
    try {
        return Stored().Read(key).has_value();
    } catch (const std::runtime_error&) {
        return true;  // The fault is logged when the value is asked for.
    }
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    try {
        return Stored().Read(key).value_or(fallback);
    } catch (const std::runtime_error& error) {
        Log::Error("[Preferences] Could not read '{}': {}", key, error.what());
        return fallback;
    }
}

bool Preferences::SetString(const std::string& key, const std::string& value) {
    const bool stored = Attempt("store", key, [&] { Stored().Write(key, value); });
    // Each store sets this anew, so one success ends a spell of refusals. Deleting a key leaves it
    // alone.
    Stored().isRefusing = !stored;
    return stored;
}

bool Preferences::DeleteKey(const std::string& key) {
    return Attempt("delete", key, [&] { Stored().Remove(key); });
}

bool Preferences::isRefusing() { return Stored().isRefusing; }

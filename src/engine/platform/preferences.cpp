#include "engine/platform/preferences.h"

#include "engine/platform/platform.h"
#include "engine/platform/storage.h"
#include "engine/util/log.h"

namespace {

bool Attempt(std::string_view verb, const std::string& key, const Action& change) {
    try {
        change();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("[Preferences] Could not {} '{}': {}", verb, key, error.what());
        return false;
    }
}

}  // namespace

bool Preferences::HasKey(const std::string& key) { return Platform::Get().storage().Read(key).has_value(); }

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Platform::Get().storage().Read(key).value_or(fallback);
}

bool Preferences::SetString(const std::string& key, const std::string& value) {
    return Attempt("store", key, [&] { Platform::Get().storage().Write(key, value); });
}

bool Preferences::DeleteKey(const std::string& key) {
    return Attempt("delete", key, [&] { Platform::Get().storage().Remove(key); });
}

/*
 * Passes each storage operation to the page's storage object and translates its answers into the
 * optional values and exceptions that Storage promises.
 */
#include "engine/platform/web/browser_storage.h"

#include <stdexcept>

#include "engine/platform/web/host.h"

namespace {

// The page reports a failed change as a text; an empty one means success.
void ThrowIfAny(const std::string& error) {
    if (!error.empty()) throw std::runtime_error(error);
}

}  // namespace

std::optional<std::string> BrowserStorage::Read(const std::string& key) {
    const auto value = Host()["storage"].call<emscripten::val>("read", key);
    // Only null means that the key holds nothing.
    return value.isNull() ? std::nullopt : std::optional(value.as<std::string>());
}

void BrowserStorage::Write(const std::string& key, const std::string& value) {
    ThrowIfAny(Host()["storage"].call<std::string>("write", key, value));
}

void BrowserStorage::Remove(const std::string& key) { ThrowIfAny(Host()["storage"].call<std::string>("remove", key)); }

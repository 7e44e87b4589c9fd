/*
 * Carries calls by name to and from the hosting page. Outgoing calls go through the platform, and
 * a failure is logged, not returned. Incoming ones run only what was exposed under that pair of
 * names.
 */
#include "engine/platform/page_calls.h"

#include "engine/platform/platform.h"
#include "engine/util/log.h"

namespace {

void CallWith(const std::string& function, std::span<const std::string> arguments) {
    const std::string error = Platform::Get().CallPage(function, arguments);
    if (!error.empty()) Log::Warning("[PageCalls] Could not call '{}': {}", function, error);
}

}  // namespace

void PageCalls::Call(const std::string& function) { CallWith(function, {}); }

void PageCalls::Call(const std::string& function, const std::string& argument) { CallWith(function, {&argument, 1}); }

void PageCalls::Receive(const std::string& object, const std::string& method, const std::string& argument) {
    const auto exposed = Get()._exposed.find({object, method});
    // An entry stays in the map when its handlers are gone, so finding it is not enough.
    if (exposed == Get()._exposed.end() || !exposed->second.hasHandlers()) {
        Log::Warning("[PageCalls] The page may not call '{}.{}'", object, method);
        return;
    }
    exposed->second.Raise(argument);
}

/*
 * Leaves compression and HMAC to the page, which sees the input through views and returns strings.
 */
#include "engine/platform/gzip.h"
#include "engine/platform/hmac.h"
#include "engine/platform/web/host.h"

std::string Gzip::Compress(std::string_view bytes) { return Host()["codecs"].call<std::string>("gzip", ViewOf(bytes)); }

std::optional<std::string> Gzip::Decompress(std::string_view stream, size_t limit) {
    // Null from the page becomes an empty optional, which keeps it apart from a result of no
    // bytes.
    const auto bytes = Host()["codecs"].call<emscripten::val>("gunzip", ViewOf(stream), limit);
    return bytes.isNull() ? std::nullopt : std::optional(bytes.as<std::string>());
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    return Host()["codecs"].call<std::string>("hmacSha256", ViewOf(key), ViewOf(message));
}

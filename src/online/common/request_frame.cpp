/*
 * Signs a service call: an HMAC-SHA256 keyed with the API key covers time stamp, domain, nonce and
 * method name, and goes out beside the frame's own fields, which must all be filled in before
 * Sign.
 */
#include "online/common/request_frame.h"

#include <fmt/core.h>

#include "engine/platform/hmac.h"
#include "engine/util/json_node.h"
#include "engine/util/random.h"
#include "engine/util/utf8.h"

namespace {

// Replaces by code point, so a character of two bytes becomes one question mark, not two.
std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const char32_t character : Utf8::Decode(text)) ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return ascii;
}

}  // namespace

std::string RequestFrame::generateTimestamp(DateTime now) {
    return std::to_string(static_cast<int32_t>(now.unixSeconds()));
}

std::string RequestFrame::generateNonce(int length) {
    std::string nonce;
    for (int i = 0; i < length; ++i) nonce += NONCE_ALPHABET[Random::Index(NONCE_ALPHABET)];
    return nonce;
}

// For stamp 100, domain d, nonce aB3xY9 and method user.login the signed text is
// 100;d;aB3xY9;user.login.
std::string RequestFrame::generateHash(std::string_view apiKey, std::string_view method) const {
    return HmacSha256(ToAscii(apiKey), ToAscii(fmt::format("{};{};{};{}", timestamp, domain, nonce, method)));
}

JsonNode RequestFrame::Sign(std::string_view apiKey, std::string_view method) const {
    return JsonNode()
        .Set("hash", generateHash(apiKey, method))
        .Set("domain_name", domain)
        .Set("domain_time_stamp", timestamp)
        .Set("nonce", nonce)
        .Set("sessid", sessid);
}

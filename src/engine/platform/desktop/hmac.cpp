#include "engine/platform/hmac.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

std::string HmacSha256(std::string_view key, std::string_view message) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    // To OpenSSL a null key means "the previous one", not "an empty one".
    if (!HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), nullptr))
        throw std::runtime_error("HMAC-SHA-256 is not available");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

/// The hash by which keys and language codes are compared. It is part of stored data, so it must never change.
#pragma once

#include <cstdint>
#include <string_view>

namespace Ostrand::Localization {

/// Hashes the UTF-16 form of a UTF-8 text, up to its first zero.
int32_t TextHash(std::string_view text);

/// What a key or code adds to the hash of its text. One with no text at all hashes to just this.
constexpr int32_t KEY_HASH_OFFSET = 0x2862B57A;

int32_t KeyHash(std::string_view text);

}  // namespace Ostrand::Localization

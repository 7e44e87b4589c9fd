#pragma once

#include <string>
#include <string_view>

/// The HMAC-SHA-256 of a message, as 64 lower-case hexadecimal digits.
std::string HmacSha256(std::string_view key, std::string_view message);

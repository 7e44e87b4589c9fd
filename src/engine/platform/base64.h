#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Base64 in the standard alphabet, with padding and without line breaks (RFC 4648).
namespace Base64 {

std::string Encode(std::string_view bytes);

/// Skips white space. Returns nothing for any other stray character or for wrong padding.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Base64

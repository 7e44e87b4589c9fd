#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Gzip streams (RFC 1952).
namespace Gzip {

constexpr size_t DEFAULT_LIMIT = 16 << 20;

std::string Compress(std::string_view bytes);

/// Returns nothing for a stream that is damaged, is cut short or would grow to more than `limit` bytes.
std::optional<std::string> Decompress(std::string_view stream, size_t limit = DEFAULT_LIMIT);

}  // namespace Gzip

/*
 * Parses a size such as "1280x720", accepting sides from 64 to 8192.
 */
#include "engine/platform/display.h"

#include <charconv>

namespace {

constexpr int SHORTEST_SIDE = 64;
constexpr int LONGEST_SIDE = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means stray characters. Empty or overflowing text can reach the end,
    // but leaves the side at 0, which the range refuses.
    if (std::from_chars(text.data(), end, side).ptr != end || side < SHORTEST_SIDE || side > LONGEST_SIDE) return {};
    return side;
}

}  // namespace

std::optional<PixelSize> PixelSize::Parse(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    // A second "x" stays in this part and makes it fail.
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return PixelSize{*width, *height};
}

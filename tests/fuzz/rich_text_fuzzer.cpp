/*
 * Parses any bytes as rich text and aborts if a character points past the list of links, or if the
 * escaped input does not parse back to its literal text with no style.
 */
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/text/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const RichText text = RichText::Parse(input);
    for (const RichText::Character& character : text.characters) {
        if (character.style.link >= static_cast<int>(text.links.size())) std::abort();
    }

    const RichText escaped = RichText::Parse(RichText::Escape(input));
    if (escaped.Plain() != RichText::Literal(input).Plain()) std::abort();
    for (const RichText::Character& character : escaped.characters) {
        if (character.style != CharacterStyle{}) std::abort();
    }
    return 0;
}

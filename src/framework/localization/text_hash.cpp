/*
 * Hashes text as UTF-16 code units, fed in turn to two accumulators that are combined at the end.
 */
#include "framework/localization/text_hash.h"

#include "engine/util/utf8.h"

namespace Ostrand::Localization {

int32_t TextHash(std::string_view text) {
    uint32_t accumulators[] = {5381, 5381};
    size_t units = 0;
    const auto add = [&](uint32_t unit) {
        // The turn passes with each unit, not each character, so a surrogate pair feeds both
        // accumulators.
        uint32_t& accumulator = accumulators[units++ % 2];
        accumulator = (accumulator * 33) ^ unit;
    };

    for (size_t offset = 0; offset < text.size() && text[offset] != '\0';) {
        const char32_t character = Utf8::Next(text, offset);
        if (character < 0x10000) {
            add(character);
        } else {  // A surrogate pair.
            // U+1F600 becomes 0xD83D and then 0xDE00.
            add(0xD800 + ((character - 0x10000) >> 10));
            add(0xDC00 + (character & 0x3FF));
        }
    }
    return static_cast<int32_t>(accumulators[0] + accumulators[1] * 1566083941u);
}

int32_t KeyHash(std::string_view text) {
    // The sum is unsigned so that it wraps; signed overflow would be undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(TextHash(text)) + KEY_HASH_OFFSET);
}

}  // namespace Ostrand::Localization

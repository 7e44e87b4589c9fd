/*
 * Hashes text to 32 bits over its UTF-16 code units, not its UTF-8 bytes, multiplying before each
 * exclusive or as FNV-1 does.
 */
#include "frontend/avatars/fnv_hash.h"

#include <stdexcept>

#include "engine/data/fields.h"
#include "engine/util/utf8.h"

namespace Varnel {

uint32_t FNVHash::Hash(std::string_view text) {
    uint32_t hash = OFFSET;
    const auto add = [&](uint32_t unit) { hash = (hash * PRIME) ^ unit; };
    for (const char32_t character : Utf8::Decode(text)) {
        if (character <= 0xFFFF) {
            add(character);
        } else {
            // Above 0xFFFF a character counts as its two surrogates: U+1F600 adds 0xD83D, then
            // 0xDE00.
            add(0xD800 + ((character - 0x10000) >> 10));
            add(0xDC00 + (character & 0x3FF));
        }
    }
    return hash;
}

uint32_t FNVHash::Hash(const char* text) {
    if (!text) throw std::invalid_argument("There is no text to hash");
    return Hash(std::string_view(text));
}

void ParseField(const FieldText& field, FNVHash& hash) { hash = FNVHash::Hash(field.text); }

}  // namespace Varnel

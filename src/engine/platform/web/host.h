#pragma once

#include <emscripten/val.h>

#include <string_view>

/// The page's side of the platform: the object that web/src/host.js makes.
inline emscripten::val Host() { return emscripten::val::module_property("host"); }

/// A Uint8Array that looks into the bytes. JavaScript must copy what it wants to keep.
inline emscripten::val ViewOf(std::string_view bytes) {
    return emscripten::val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data())));
}

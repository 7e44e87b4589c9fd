/*
 * Packs and unpacks gzip data in memory with zlib. Compress sizes its output in advance and
 * finishes in one call, while Decompress cannot know the size and works chunk by chunk up to a
 * limit.
 */
#include "engine/platform/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <new>

namespace {

constexpr int GZIP_WINDOW = MAX_WBITS + 16;  // The 16 asks for gzip framing in place of zlib's own.

// Filled in before the Init calls, because zlib's state then points back at the stream, which must
// not be copied afterwards.
z_stream Reading(std::string_view input) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

}  // namespace

std::string Gzip::Compress(std::string_view bytes) {
    z_stream stream = Reading(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);

    // deflateBound gives the worst case, so one deflate call with Z_FINISH has room for
    // everything.
    std::string output(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    return output;
}

std::optional<std::string> Gzip::Decompress(std::string_view input, size_t limit) {
    z_stream stream = Reading(input);
    if (inflateInit2(&stream, GZIP_WINDOW) != Z_OK) throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);

    std::string output;
    std::array<char, 16384> chunk;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Checked before the chunk is kept, so a small input that unpacks to a huge one costs at
        // most a chunk beyond the limit.
        if (stream.total_out > limit) return std::nullopt;
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    // Input that is cut short or damaged ends the loop with another status and gives nothing.
    if (status != Z_STREAM_END) return std::nullopt;
    return output;
}

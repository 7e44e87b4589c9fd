/*
 * Decodes a sound held in memory by giving libsndfile callbacks that treat the shared string as a
 * file. The cursor holds the string and the read offset, and the callbacks reach it through the
 * user pointer. Because libsndfile keeps that pointer, the decoder has to stay at one address
 * while its handle is open.
 */
#include "engine/platform/desktop/sound_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

SoundDecoder::SoundDecoder(std::shared_ptr<const std::string> file) : _cursor{std::move(file)} {
    SF_VIRTUAL_IO io{
        .get_filelen = [](void* data) -> sf_count_t { return std::ssize(*static_cast<Cursor*>(data)->file); },
        .seek = [](sf_count_t offset, int whence, void* data) -> sf_count_t {
            Cursor& cursor = *static_cast<Cursor*>(data);
            const int64_t size = std::ssize(*cursor.file);
            const int64_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? cursor.offset : size;
            // Keeps the offset within the file: in 100 bytes, seeking 10 past the end lands on
            // 100. The read callback depends on this, as string::copy throws for an offset beyond
            // the size.
            return cursor.offset = origin + std::clamp<int64_t>(offset, -origin, size - origin);
        },
        .read = [](void* target, sf_count_t count, void* data) -> sf_count_t {
            Cursor& cursor = *static_cast<Cursor*>(data);
            const auto copied =
                static_cast<int64_t>(cursor.file->copy(static_cast<char*>(target), count, cursor.offset));
            cursor.offset += copied;
            return copied;
        },
        .write = nullptr,
        .tell = [](void* data) -> sf_count_t { return static_cast<Cursor*>(data)->offset; },
    };
    SF_INFO info{};
    _handle = sf_open_virtual(&io, SFM_READ, &info, &_cursor);
    if (!_handle) throw std::runtime_error("not an MP3, Ogg or WAV sound");
    if (info.channels > 2 || info.frames <= 0) {
        // The destructor will not run after a throw here, so the handle is closed by hand.
        sf_close(_handle);
        throw std::runtime_error("the sound is empty or has more than two channels");
    }
    _format = {info.samplerate, info.channels, info.frames};
}

SoundDecoder::~SoundDecoder() { sf_close(_handle); }

std::span<float> SoundDecoder::Read(std::span<float> buffer) {
    // Counts in frames: 2048 floats hold 1024 stereo frames or 2048 mono ones.
    const sf_count_t frames = sf_readf_float(_handle, buffer.data(), std::ssize(buffer) / _format.channels);
    return buffer.first(std::max<sf_count_t>(frames, 0) * _format.channels);
}

void SoundDecoder::Seek(int64_t frame) { sf_seek(_handle, frame, SEEK_SET); }

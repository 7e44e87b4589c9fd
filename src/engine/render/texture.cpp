/*
 * Keeps a picture's pixels in memory and copies them to GL as late as possible. SetPixels() writes
 * to the copy and widens a range of changed rows; Bind() or SendChanges() later sends that range
 * and empties it. A texture that GL does not hold is created in Bind(), where the virtual Upload()
 * gives it storage. A render texture overrides Upload(), because its picture comes from drawing
 * into a framebuffer and is read back from there.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr int LAST_MIPMAP = 3;  // Beyond this, neighbours in an atlas would run into each other.

// Luminance with alpha is sampled as (L, L, L, A), so coverage sent as both reads as premultiplied
// white.
GLenum GlFormat(Texture::Format format) {
    if (format == Texture::Format::Coverage) return GL_LUMINANCE_ALPHA;
    return format == Texture::Format::Rgb ? GL_RGB : GL_RGBA;
}

}  // namespace

Texture::Texture(int width, int height, Format format, Filter filter)
    : _width(width), _height(height), _format(format), _filter(filter) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a width and a height");
}

// The delegated constructor throws for an empty bitmap, before its first pixel is touched here.
Texture::Texture(Bitmap bitmap) : Texture(bitmap.width, bitmap.height) {
    bitmap.Premultiply();
    SetPixels(0, 0, _width, _height, {&bitmap.pixels[0].r, bitmap.pixels.size() * sizeof(Pixel)});
}

size_t Texture::BytesPerPixel() const {
    if (_format == Format::Coverage) return 1;
    return _format == Format::Rgb ? 3 : 4;
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const uint8_t> bytes) {
    const size_t step = BytesPerPixel();
    // Negative values are tested first, as they would turn into huge sizes in the unsigned product
    // below.
    if (std::min({x, y, width, height}) < 0 || x + width > _width || y + height > _height ||
        bytes.size() < step * width * height) {
        throw std::out_of_range("The block of pixels does not fit the texture");
    }
    // The first call allocates the whole picture, zeroed; later calls change nothing here.
    _bytes.resize(step * _width * _height);
    for (int row = 0; row < height; ++row) {
        // With 4 bytes a pixel and a width of 100, row 1 of a block at (10, 2) starts at byte 4 *
        // (100 * 3 + 10) = 1240.
        std::copy_n(bytes.data() + step * width * row, step * width, _bytes.data() + step * (_width * (y + row) + x));
    }
    // The range runs from _changedFrom up to but not including _changedTo. An empty one must not
    // take part in the minimum, or its 0 would pull in every row above the block. Changes to rows
    // 10-19 and 40-49 are sent as rows 10-49.
    _changedFrom = _changedFrom < _changedTo ? std::min(_changedFrom, y) : y;
    _changedTo = std::max(_changedTo, y + height);
}

Bitmap Texture::ReadPixels() {
    Bitmap bitmap(_width, _height);
    const size_t step = BytesPerPixel();
    // Without stored pixels the loop does not run, and the bitmap stays as it was made.
    for (size_t i = 0; i < _bytes.size() / step; ++i) {
        const uint8_t* from = &_bytes[i * step];
        bitmap.pixels[i] = _format == Format::Coverage
                               ? Pixel{*from, *from, *from, *from}
                               : Pixel{from[0], from[1], from[2], _format == Format::Rgb ? uint8_t{255} : from[3]};
    }
    bitmap.Unpremultiply();
    return bitmap;
}

void Texture::Bind() {
    const bool fresh = !_object;
    if (fresh) _object.Create();
    glBindTexture(GL_TEXTURE_2D, _object.id());
    // Held changes stop here only for a texture that GL already has; a fresh one needs its storage
    // and pixels regardless.
    if (!fresh && (_holdsChanges || _changedFrom >= _changedTo)) return;

    if (fresh) {
        const GLint filter = _filter == Filter::Point ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        _filter == Filter::Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
        // A driver may set memory aside for every level up to this one, used or not.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel());
        // GL repeats textures by default, which would blend the opposite edge into the border
        // pixels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        Upload();
    }
    // After the base Upload() this sends every row, as all are marked changed. An override that
    // fills the texture itself leaves the range alone, so an empty one sends nothing.
    UploadChangedRows();
}

void Texture::SendChanges() {
    if (!_object || _changedFrom >= _changedTo) return;
    glBindTexture(GL_TEXTURE_2D, _object.id());
    UploadChangedRows();
}

int Texture::lastLevel() const { return _filter == Filter::Mipmaps ? LAST_MIPMAP : 0; }

void Texture::Upload() {
    Allocate(_width, _height, nullptr);
    _bytes.resize(BytesPerPixel() * _width * _height);
    _changedFrom = 0;
    _changedTo = _height;
}

void Texture::Allocate(int width, int height, const void* pixels, int level) const {
    const GLenum format = GlFormat(_format);
    glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
}

void Texture::ReplaceRows(int top, int width, int rows, const void* pixels, int level) const {
    // GL otherwise expects rows to start at multiples of four bytes: an Rgb row of 5 pixels has 15
    // bytes, and the next would be read from byte 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, width, rows, GlFormat(_format), GL_UNSIGNED_BYTE, pixels);
}

void Texture::UploadChangedRows() {
    const int rows = _changedTo - _changedFrom;
    if (rows <= 0) return;
    const uint8_t* bytes = _bytes.data() + BytesPerPixel() * _width * _changedFrom;
    // WebGL cannot swizzle, so coverage goes up twice, as brightness and as alpha.
    std::vector<uint8_t> doubled;
    if (_format == Format::Coverage) {
        doubled.resize(size_t{2} * _width * rows);
        // Coverage bytes 7, 9 become 7, 7, 9, 9.
        for (size_t i = 0; i < doubled.size(); ++i) doubled[i] = bytes[i / 2];
        bytes = doubled.data();
    }
    ReplaceRows(_changedFrom, _width, rows, bytes);
    _changedFrom = _changedTo = 0;
    // The smaller levels still show the old pixels until they are made again from level 0.
    if (_filter == Filter::Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

Bitmap RenderTexture::ReadPixels() {
    Bitmap bitmap(width(), height());
    if (!_framebuffer) return bitmap;
    BindAsTarget();
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // This selects the default framebuffer, not the one bound before, so a caller that was drawing
    // into another target has to bind it again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    bitmap.Unpremultiply();
    return bitmap;
}

void RenderTexture::Upload() { Allocate(width(), height(), nullptr); }

void RenderTexture::BindAsTarget() {
    const bool fresh = !_framebuffer;
    if (fresh) _framebuffer.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.id());
    if (fresh) {
        // Bind() gives the texture its storage before it is attached. The framebuffer remembers
        // the attachment, so this is done once for each framebuffer.
        Bind();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _object.id(), 0);
    }
}

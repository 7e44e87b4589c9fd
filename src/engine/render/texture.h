/// A picture that can be drawn. Making and changing one needs no GL context: pixels are sent when it is next drawn,
/// or when its owner says.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gl_object.h"

class Texture {
public:
    /// Rgba is premultiplied. Coverage is white with one byte of opacity a pixel, as glyphs are.
    enum class Format { Rgba, Rgb, Coverage };
    enum class Filter { Point, Bilinear, Mipmaps };

    /// All zeros until pixels are set.
    Texture(int width, int height, Format format = Format::Rgba, Filter filter = Filter::Bilinear);
    explicit Texture(Bitmap bitmap);
    virtual ~Texture() = default;

    int width() const { return _width; }
    int height() const { return _height; }
    Vec2 size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    virtual bool opaque() const { return _format == Format::Rgb; }

    /// Replaces a block measured from the top left. Rows are tightly packed, top first.
    void SetPixels(int x, int y, int width, int height, std::span<const uint8_t> bytes);
    /// The picture with straight alpha.
    virtual Bitmap ReadPixels();

    /// From now on changed pixels wait for SendChanges(), so that an owner can send a frame's changes together. A
    /// texture that GL does not hold yet, or has lost, still goes up whole when it is drawn.
    void HoldChanges() { _holdsChanges = true; }
    /// Sends the changed pixels at once if GL holds the texture, and otherwise leaves them for its first drawing.
    void SendChanges();

    /// Makes this the current GL texture, uploading whatever is missing but held changes.
    virtual void Bind();

protected:
    /// Fills the newly made, bound GL texture.
    virtual void Upload();
    /// The smallest mipmap level that is kept, or 0 when there are none.
    int lastLevel() const;
    /// Gives a level of the bound GL texture its size, and its pixels unless they are null.
    void Allocate(int width, int height, const void* pixels, int level = 0) const;
    /// Replaces whole rows of a level of the bound GL texture, counted from the top, with tightly packed pixels.
    void ReplaceRows(int top, int width, int rows, const void* pixels, int level = 0) const;

    GlObject _object{GlObject::Kind::Texture};

private:
    size_t BytesPerPixel() const;
    void UploadChangedRows();

    int _width;
    int _height;
    Format _format;
    Filter _filter;
    std::vector<uint8_t> _bytes;
    int _changedFrom = 0;
    int _changedTo = 0;
    bool _holdsChanges = false;
};

/// A texture that cameras and canvases draw into. Its picture is lost with the context (see Renderer::onContextReset).
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    /// True when it was last cleared to a solid colour.
    bool opaque() const override { return _opaque; }
    /// Clear all over if nothing has been drawn into it.
    Bitmap ReadPixels() override;

private:
    friend class Batch;
    friend class Gpu;

    void Upload() override;
    void BindAsTarget();

    GlObject _framebuffer{GlObject::Kind::Framebuffer};
    bool _opaque = false;
};

#pragma once

#include <optional>
#include <string_view>

struct PixelSize {
    /// Reads "1280x720". Nothing for any other form, or for a size that no screen has.
    static std::optional<PixelSize> Parse(std::string_view text);

    bool operator==(const PixelSize&) const = default;

    int width = 0;
    int height = 0;
};

/// A platform's window or canvas. Game code goes through `Screen`.
class Display {
public:
    virtual ~Display() = default;

    virtual PixelSize size() const = 0;
    virtual void SetResolution(PixelSize size) = 0;

    /// Whether an OpenGL ES 3 context is current.
    virtual bool hasContext() const = 0;
    /// Whether anyone would see this frame if it were drawn.
    virtual bool isVisible() const = 0;
    /// Shows the frame that has just been drawn.
    virtual void Present() {}
};

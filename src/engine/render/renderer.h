/// Draws the frame: the cameras, then the overlay of canvases. The scene runs the same with drawing switched off, and
/// with no GL context at all, in which case every picture read back is blank.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/util/event.h"
#include "engine/util/math.h"
#include "engine/util/service.h"

class Batch;
class Camera;
class Drawable;
class Gpu;
class Node;
class RenderTexture;

class Renderer : public Service<Renderer> {
public:
    /// Narrower and wider screens get black bars.
    static constexpr float MIN_ASPECT = 4 / 3.f;
    static constexpr float MAX_ASPECT = 20 / 9.f;

    Renderer();
    ~Renderer();

    /// Raised after the cameras, to draw over the screen.
    Event<Batch&> onDrawOverlay;
    /// Raised when there is a new GL context, or a sharper atlas page. Whoever keeps a picture in a RenderTexture draws
    /// it again.
    Event<> onContextReset;

    /// The platform has made a GL ES 3 context current, for the first time or after losing one.
    void HandleContextCreated();
    void HandleContextLost();
    bool hasContext() const { return _hasContext; }

    /// Whether each frame is drawn. Drawing on demand goes on regardless.
    bool drawing() const { return _drawing && _hasContext; }
    void SetDrawing(bool drawing) { _drawing = drawing; }

    /// The window's size in real pixels, which also decides between the standard and high-definition atlases.
    void SetScreen(int width, int height);
    Vec2 screenSize() const { return _screenSize; }
    /// The part of the window inside the black bars.
    const Rect& viewport() const { return _viewport; }
    /// A weak device keeps to the standard atlases on any screen.
    void AllowHighDefinition(bool allowed);

    /// Cameras leave out the Drawables below a claimed node: its owner, a canvas, draws them.
    void Claim(const Node& node) { _claimed.push_back(&node); }
    void Unclaim(const Node& node);

    void DrawFrame();
    void DrawInto(RenderTexture& target, Color background, const std::function<void(Batch&)>& draw);
    /// Draws the screen as it is now, and reads it back.
    Bitmap CaptureScreen();
    /// Returns when GL has finished all that it was given.
    void Finish() const;

    /// Those of the last drawn frame.
    int drawCalls() const { return _drawCalls; }
    /// Empty and 0 without a context.
    std::string deviceName() const;
    int maxTextureSize() const;

private:
    friend class Camera;
    friend class Drawable;

    /// No texture means the window.
    void DrawScreen(RenderTexture* texture);
    void Render(Camera& camera);
    void DrawCamera(Camera& camera, Batch& batch);
    void DrawScene(const Camera& camera, Batch& batch);
    bool IsClaimed(const Node& node) const;
    RenderTexture& EffectTarget(size_t pass, Vec2 size);
    void ChooseDensity();

    std::unique_ptr<Gpu> _gpu;
    std::vector<Camera*> _cameras;
    std::vector<Drawable*> _drawables;
    std::vector<const Node*> _claimed;
    std::array<std::unique_ptr<RenderTexture>, 2> _effectTargets;
    Vec2 _screenSize;
    Rect _viewport;
    bool _hasContext = false;
    bool _drawing = true;
    bool _highDefinitionAllowed = true;
    bool _effectsUsed = false;
    int _drawCalls = 0;
};

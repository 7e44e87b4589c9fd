/*
 * Draws the scene through its cameras, either to the window or into a texture. DrawScreen first
 * renders cameras that have their own target, then the others by depth, and finally raises the
 * overlay event. DrawCamera sends the scene straight to the batch, or through a chain of effect
 * targets when the camera has active screen effects. DrawScene picks, sorts and draws the
 * Drawables. GL work is skipped without a context, while screen size, claims and lists are kept up
 * regardless.
 */
#include "engine/render/renderer.h"

#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/screen_effect.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/node.h"
#include "engine/util/log.h"

namespace {

/// Up to this many lines, the standard art is stretched too little for it to show.
constexpr float STANDARD_LINES = 800;

// Keeps the order of the camera's components, which is the order the effects are applied in. The
// pointers are borrowed, so the list is for immediate use.
std::vector<const Material*> EffectsOf(const Camera& camera) {
    std::vector<const Material*> materials;
    for (const auto& component : camera.node().components()) {
        auto* effect = component->As<ScreenEffect>();
        if (!effect || !effect->enabled()) continue;
        if (const Material* material = effect->PrepareMaterial()) materials.push_back(material);
    }
    return materials;
}

}  // namespace

Renderer::Renderer() : _gpu(std::make_unique<Gpu>()) { SetScreen(1280, 720); }

// Defined here because the header only declares Gpu, and deleting it needs the full type.
Renderer::~Renderer() = default;

void Renderer::HandleContextCreated() {
    // Old ids must be dropped before listeners run, and _hasContext must be set too, or DrawInto
    // would return without redrawing their pictures.
    GlObject::AbandonAll();
    _hasContext = true;
    onContextReset.Raise();
}

void Renderer::HandleContextLost() {
    GlObject::AbandonAll();
    _hasContext = false;
}

void Renderer::SetScreen(int width, int height) {
    // At least one pixel each way, so that later divisions by the size never meet zero.
    _screenSize = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    // A 2000x720 window is too wide: 720 * 20/9 allows 1600, leaving bars of 200 at the sides. A
    // 1000x1000 one is too tall and shows 750 rows, with bars of 125.
    const Vec2 shown{std::min(_screenSize.x, std::round(_screenSize.y * MAX_ASPECT)),
                     std::min(_screenSize.y, std::round(_screenSize.x / MIN_ASPECT))};
    const Vec2 bars = (_screenSize - shown) / 2;
    // An odd remainder would put the edge on half a pixel; rounding down keeps it whole.
    _viewport = {std::floor(bars.x), std::floor(bars.y), shown.x, shown.y};
    ChooseDensity();
}

void Renderer::AllowHighDefinition(bool allowed) {
    _highDefinitionAllowed = allowed;
    ChooseDensity();
}

void Renderer::ChooseDensity() {
    SpriteLibrary::Get().SetHighDefinition(_highDefinitionAllowed && _viewport.height > STANDARD_LINES);
}

void Renderer::Unclaim(const Node& node) {
    const auto claim = std::find(_claimed.begin(), _claimed.end(), &node);
    // Removes a single claim, so a node claimed twice needs two calls. An unclaimed node is
    // ignored.
    if (claim != _claimed.end()) _claimed.erase(claim);
}

bool Renderer::IsClaimed(const Node& node) const {
    // Starts at the parent: a claim covers what lies below the node, not Drawables on the node
    // itself.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (std::find(_claimed.begin(), _claimed.end(), above) != _claimed.end()) return true;
    }
    return false;
}

void Renderer::DrawFrame() {
    if (!drawing()) return;
    // The Gpu's counter is never reset, so a frame's share is the difference.
    const long before = _gpu->drawCalls();
    LogExceptions([&] { DrawScreen(nullptr); });
    _drawCalls = static_cast<int>(_gpu->drawCalls() - before);
    // Frees both effect targets after a frame without effects, and clears the flag for the next
    // one.
    if (!std::exchange(_effectsUsed, false)) _effectTargets = {};
    SpriteLibrary::Get().UnloadIdlePages();
}

Bitmap Renderer::CaptureScreen() {
    RenderTexture picture(RoundToInt(_screenSize.x), RoundToInt(_screenSize.y));
    const long before = _gpu->drawCalls();
    // Asks for a context only, not for drawing(), so a capture works with frame drawing switched
    // off.
    if (_hasContext) DrawScreen(&picture);
    _drawCalls = static_cast<int>(_gpu->drawCalls() - before);
    return picture.ReadPixels();
}

void Renderer::DrawScreen(RenderTexture* texture) {
    // Sorting a copy leaves the registered order alone, and cameras of equal depth keep that
    // order.
    std::vector<Camera*> cameras = _cameras;
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    for (Camera* camera : cameras) {
        // These go first so that their pictures are up to date when the screen's cameras show
        // them.
        if (camera->target()) Render(*camera);
    }

    Batch batch(*_gpu, texture, _screenSize, _viewport);
    batch.Clear(Color::Black());
    for (Camera* camera : cameras) {
        if (!camera->target()) DrawCamera(*camera, batch);
    }
    onDrawOverlay.Raise(batch);
    batch.Flush();
}

void Renderer::Render(Camera& camera) {
    if (!_hasContext || !camera.target()) return;
    Batch batch(*_gpu, camera.target().get(), camera.target()->size(), camera.viewport());
    DrawCamera(camera, batch);
    batch.Flush();
}

void Renderer::DrawInto(RenderTexture& target, Color background, const std::function<void(Batch&)>& draw) {
    if (!_hasContext) return;
    Batch batch(*_gpu, &target, target.size(), Rect::Between({}, target.size()));
    batch.Clear(background);
    draw(batch);
    batch.Flush();
}

void Renderer::DrawCamera(Camera& camera, Batch& batch) {
    // A window has nothing behind it to show through.
    const Color background = camera.target() ? camera.backgroundColor() : camera.backgroundColor().WithAlpha(1);
    const std::vector<const Material*> effects = EffectsOf(camera);
    if (effects.empty()) {
        if (camera.clears()) batch.Clear(background);
        DrawScene(camera, batch);
    } else {
        const Vec2 size = batch.viewport().size();
        // The scene goes to target 0, each pass applies the previous effect, and the last effect
        // writes to the batch. With three effects: scene to 0, first effect 0 to 1, second 1 to 0,
        // third 0 to the batch. DrawInto flushes each step before the next reads it.
        DrawInto(EffectTarget(0, size), background, [&](Batch& scene) { DrawScene(camera, scene); });
        for (size_t pass = 1; pass < effects.size(); ++pass) {
            DrawInto(EffectTarget(pass, size), background,
                     [&](Batch& next) { next.Copy(EffectTarget(pass - 1, size), *effects[pass - 1]); });
        }
        batch.Clear(background);
        batch.Copy(EffectTarget(effects.size() - 1, size), *effects.back());
    }
    camera.onDrawOverlay.Raise(batch);
}

void Renderer::DrawScene(const Camera& camera, Batch& batch) {
    std::vector<Drawable*> seen;
    for (Drawable* drawable : _drawables) {
        const Node& node = drawable->node();
        if (camera.cullingMask().Contains(node.layer) && !IsClaimed(node)) seen.push_back(drawable);
    }
    Drawable::Sort(seen);

    // An effect's target has no black bars, so its viewport starts elsewhere.
    Transform worldToPixels = camera.worldToScreen();
    // Moves the picture by the difference of the two corners: a camera viewport starting at x 200
    // shifts by -200 for a target starting at 0. When both start at the same place nothing moves.
    worldToPixels.origin += Vec3(batch.viewport().min() - camera.viewport().min(), 0);
    for (Drawable* drawable : seen) drawable->Draw(batch, worldToPixels * drawable->node().localToWorld());
}

RenderTexture& Renderer::EffectTarget(size_t pass, Vec2 size) {
    _effectsUsed = true;
    // Two targets take turns, so a pass never reads the texture it is writing. A change of size
    // replaces the target, and its old content is lost.
    std::unique_ptr<RenderTexture>& target = _effectTargets[pass % _effectTargets.size()];
    if (!target || target->size() != size) {
        target = std::make_unique<RenderTexture>(RoundToInt(size.x), RoundToInt(size.y));
    }
    return *target;
}

void Renderer::Finish() const {
    if (_hasContext) Gpu::Finish();
}

std::string Renderer::deviceName() const { return _hasContext ? Gpu::DeviceName() : ""; }

int Renderer::maxTextureSize() const { return _hasContext ? Gpu::MaxTextureSize() : 0; }

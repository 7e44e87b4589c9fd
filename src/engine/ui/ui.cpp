/*
 * Drives the canvases through a frame: HandleInput finds the widget under the pointer and passes
 * it to the router, then gives keystrokes to the focused field; UpdateLayout fits the root
 * canvases; Draw runs when the renderer raises its overlay event. Hit testing covers world and
 * screen canvases, while Draw paints only those without a camera.
 */
#include "engine/ui/ui.h"

#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/log.h"
#include "engine/util/time.h"

namespace {

/// In units of a canvas.
constexpr float DRAG_THRESHOLD = 12;
/// How often, in seconds, to look whether the widgets have moved under a pointer that has not.
constexpr double HOVER_INTERVAL = 0.25;

}  // namespace

Ui::Ui() { Renderer::Get().onDrawOverlay.Add(this, &Ui::Draw); }

Node* Ui::WidgetAt(Vec2 pixel) const {
    return Renderer::Get().viewport().Contains(pixel) ? HitCanvasItems(VisibleItems(), pixel) : nullptr;
}

bool Ui::IsPointerOverWidget() const { return _tappedWidget || WidgetAt(Input::pointerPosition()); }

std::vector<CanvasItem> Ui::VisibleItems() const {
    std::vector<CanvasItem> items;
    const auto add = [&items](Node& top) {
        const auto more = CollectCanvasItems(top, CanvasStateAbove(top, CanvasPass::Input), CanvasPass::Input);
        items.insert(items.end(), more.begin(), more.end());
    };
    // World canvases go in first, which puts every screen canvas in front of them.
    std::vector<Drawable*> inWorld(_worldCanvases.begin(), _worldCanvases.end());
    Drawable::Sort(inWorld);
    for (Drawable* canvas : inWorld) add(canvas->node());
    for (Canvas* canvas : ScreenCanvases()) add(canvas->node());
    return items;
}

void Ui::HandleInput() {
    const bool pressChanged = Input::pointerWentDown() || Input::pointerWentUp();
    // These comparisons also store the new values, so they stand outside the condition below,
    // where short-circuiting could skip them.
    const bool moved = std::exchange(_lastPosition, Input::pointerPosition()) != Input::pointerPosition();
    const bool cameOrWent = std::exchange(_hadPointer, Input::hasPointer()) != Input::hasPointer();
    const bool checkIsDue = Input::hasPointer() && Time::unscaledTime() >= _nextHoverCheck;

    _tappedWidget = false;
    if (pressChanged || moved || cameOrWent || checkIsDue || Input::wheel() != Vec2()) {
        _nextHoverCheck = Time::unscaledTime() + HOVER_INTERVAL;
        // A release is still looked up when the pointer has gone, as it does when a finger lifts.
        Node* hit = Input::hasPointer() || pressChanged ? WidgetAt(Input::pointerPosition()) : nullptr;
        // Noted before the router runs, since handling the press may close the widget.
        _tappedWidget = hit && pressChanged;
        // Searching the parents keeps the focus when a part inside the field is pressed.
        const InputField* field = hit ? hit->GetComponentInParent<InputField>() : nullptr;
        if (Input::pointerWentDown() && _focus && field != _focus.get()) _focus->Blur();
        // The threshold grows with the screen: at twice the smallest canvas height, 12 units are
        // 24 pixels.
        _pointer.Update(hit, DRAG_THRESHOLD * Renderer::Get().viewport().height / Canvas::SMALLEST_SIZE.y);
    }
    for (const Keystroke& keystroke : Input::keystrokes()) {
        // The focus is tested for each keystroke, because handling one may end it. A failure is
        // logged and the next keystroke still goes through.
        if (_focus) LogExceptions([&] { _focus->HandleKeystroke(keystroke); });
    }
}

void Ui::UpdateLayout() {
    for (Canvas* canvas : _canvases) {
        // A canvas nested in another is skipped; only roots are fitted to the screen.
        if (CanvasRootOf(canvas->node()) == &canvas->node()) LogExceptions([&] { canvas->FitScreen(); });
    }
    _glyphs.Trim();
}

void Ui::SetFocus(InputField* field) { _focus = field; }

std::vector<Canvas*> Ui::ScreenCanvases() const {
    std::vector<Canvas*> canvases = _canvases;
    std::erase_if(canvases, [](const Canvas* canvas) { return canvas->camera() != nullptr; });
    // Stable, so canvases of equal order keep their order in the list.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return canvases;
}

void Ui::Draw(Batch& batch) {
    for (Canvas* canvas : ScreenCanvases()) canvas->Draw(batch);
}

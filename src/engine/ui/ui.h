/// Runs the canvases: gives them the pointer and the keyboard, lays them out and draws them.
#pragma once

#include <vector>

#include "engine/text/glyph_cache.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/pointer_router.h"
#include "engine/util/service.h"

class Canvas;
class InputField;
class WorldCanvas;

class Ui : public Service<Ui>, public Object {
public:
    Ui();

    /// The frontmost widget that catches the pointer at that screen pixel, or null.
    Node* WidgetAt(Vec2 pixel) const;
    /// Also true of a widget that this frame's tap has just closed, so that the tap never reaches the map as well.
    bool IsPointerOverWidget() const;
    /// Every element in sight, back to front.
    std::vector<CanvasItem> VisibleItems() const;

    /// The field that hears the keyboard. InputField::Focus and Blur change it.
    InputField* focus() const { return _focus; }
    GlyphCache& glyphs() { return _glyphs; }

    // The engine calls these every frame, before the update and before drawing.
    void HandleInput();
    void UpdateLayout();

private:
    friend class Canvas;
    friend class InputField;
    friend class WorldCanvas;

    void SetFocus(InputField* field);
    /// Back to front.
    std::vector<Canvas*> ScreenCanvases() const;
    void Draw(Batch& batch);

    std::vector<Canvas*> _canvases;
    std::vector<WorldCanvas*> _worldCanvases;
    GlyphCache _glyphs;
    PointerRouter _pointer;
    Handle<InputField> _focus;
    Vec2 _lastPosition;
    double _nextHoverCheck = 0;
    bool _hadPointer = false;
    bool _tappedWidget = false;
};

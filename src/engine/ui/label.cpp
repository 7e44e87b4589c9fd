/*
 * Lays out, measures and paints rich text, doing the costly work only when something has changed.
 * Shape reads the text into the layout, and Arrange fits that to a box; `_shapedText` and
 * `_arrangedBox` remember what each was last done for. Measuring needs only the first, while
 * drawing and finding links need both. Invalidate forgets the shaping and tells the widget's
 * layout.
 */
#include "engine/ui/label.h"

#include <limits>

#include "engine/data/fields.h"
#include "engine/text/text_painter.h"
#include "engine/ui/ui.h"
#include "engine/util/time.h"

namespace {

Color Unpack(uint32_t rgba) {
    // From the top byte down: 0xFF800040 becomes 1, about 0.5, 0 and about 0.25.
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

std::string Label::plainText() const { return Read().Plain(); }

void Label::SetRichText(bool rich) {
    if (std::exchange(_richText, rich) != rich) Invalidate();
}

std::optional<std::string> Label::LinkAt(Vec2 pixel) {
    const Vec2 point = widget().PixelToLocal(pixel);
    const std::string* link = layout().LinkAt(point - TextRect().min());
    // Copies the id, since the pointer leads into a layout that may be shaped anew.
    return link ? std::optional(*link) : std::nullopt;
}

const TextLayout& Label::layout() {
    Arrange(TextRect().size());
    return _layout;
}

float Label::PreferredWidth() {
    Shape();
    // Without a limit on the width nothing has to wrap, so this is the width of the text's own
    // lines.
    return _layout.Measure(std::numeric_limits<float>::infinity()).x + _padding.total().x;
}

float Label::PreferredHeight(float width) {
    Shape();
    // At a width of 200 with 10 of padding on either side, the text is measured at 180.
    return _layout.Measure(width - _padding.total().x).y + _padding.total().y;
}

void Label::Draw(Batch& batch, const CanvasState& state, const Placement& placement) {
    if (_text.empty() || color().a <= 0) return;
    const Rect box = _padding.Inside(placement.rect);
    Arrange(box.size());

    const float scale = std::max(placement.toPixels.xAxis.length(), placement.toPixels.yAxis.length());
    const bool drawnJustNow = Time::frameCount() - std::exchange(_lastFrame, Time::frameCount()) <= 1;
    // A label that comes back after a pause at another scale is not zooming. The exchange stands
    // before the `&&` so that the scale is recorded either way.
    const bool zooming = std::abs(std::exchange(_lastScale, scale) - scale) > 1e-4f && drawnJustNow;
    const TextPainter painter(Ui::Get().glyphs(), _layout, state.density, zooming);
    const Transform toBox{.origin = {box.min(), 0}};
    if (hasShadow()) {
        painter.Draw(batch, ShadowOf(placement).toPixels * toBox, [&](const auto&) { return ShadowColor(state); });
    }
    painter.Draw(batch, placement.toPixels * toBox, [&](const CharacterStyle& style) {
        // A word with its own colour still fades with the label: 0.5 on a label at 0.5 gives 0.25.
        return state.Shown(style.color ? Unpack(*style.color) * Color().WithAlpha(color().a) : color());
    });
}

bool Label::Catches(Vec2 point, const Rect& rect) {
    // A text without "<" holds no link, which spares arranging it for each pointer test.
    if (!raycastTarget() || !_richText || !Contains(_text, "<")) return false;
    const Rect box = _padding.Inside(rect);
    Arrange(box.size());
    return _layout.LinkAt(point - box.min()) != nullptr;
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("font", _style.typeface);
    fields("size", _style.size);
    fields("minSize", _style.minSize);
    fields("lineSpacing", _style.lineSpacing);
    fields("hangingIndent", _style.hangingIndent);
    fields("letterSpacing", _style.letterSpacing);
    fields("wrap", _style.wrap);
    fields("uppercase", _style.uppercase);
    fields("richText", _richText);
    fields("padding", _padding);
    // The style keeps only the point, hence the detour. Without the check, a missing field would
    // reset the alignment to the default.
    if (fields.Has("align")) {
        Alignment alignment;
        fields("align", alignment);
        _style.alignment = alignment.point;
    }
}

void Label::OnFieldAnimated() {
    // Animation writes to the fields directly, so they are compared with what the layout holds. An
    // unshaped label is due for shaping anyway.
    if (_shapedText && (*_shapedText != _text || _layout.style() != _style)) Invalidate();
}

void Label::Invalidate() {
    _shapedText.reset();
    RectTransform::Invalidate(*this);
}

void Label::Shape() {
    if (_shapedText) return;
    _layout.SetText(Read(), _style, Fonts::Get());
    _shapedText = _text;
    // The new text has not been arranged yet, so even an unchanged box must count as new.
    _arrangedBox.reset();
}

void Label::Arrange(Vec2 box) {
    Shape();
    if (std::exchange(_arrangedBox, box) != box) _layout.Arrange(box);
}

/// Rich text in a widget's rectangle. It wraps, shrinks to fit, and catches the pointer on its links only.
#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/rect_transform.h"

class Label : public Graphic, public LayoutContent {
public:
    /// With its mark-up. Pass what a player or a server wrote through RichText::Escape, or switch rich text off.
    const std::string& text() const { return _text; }
    void SetText(std::string text);
    /// What a reader sees.
    std::string plainText() const;

    bool richText() const { return _richText; }
    void SetRichText(bool rich);
    const TextStyle& style() const { return _style; }

    /// The id of the link at that screen pixel.
    std::optional<std::string> LinkAt(Vec2 pixel);
    /// Even at its smallest the text leaves its box.
    bool Overflows() { return layout().overflows(); }
    /// Up to date, measured from the bottom left corner of TextRect.
    const TextLayout& layout();
    /// The widget's rectangle within the padding.
    Rect TextRect() { return _padding.Inside(widget().rect()); }

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    bool CanShrink(Axis) override { return true; }

    void Draw(Batch& batch, const CanvasState& state, const Placement& placement) override;
    bool Catches(Vec2 point, const Rect& rect) override;
    void Describe(Fields& fields) override;
    void OnFieldAnimated() override;

private:
    RichText Read() const { return _richText ? RichText::Parse(_text) : RichText::Literal(_text); }
    void Invalidate();
    void Shape();
    void Arrange(Vec2 box);

    std::string _text;
    TextStyle _style;
    Insets _padding;
    bool _richText = true;

    TextLayout _layout;
    /// The text that the layout holds, and the box that it was last arranged in.
    std::optional<std::string> _shapedText;
    std::optional<Vec2> _arrangedBox;
    float _lastScale = 0;
    int64_t _lastFrame = 0;
};

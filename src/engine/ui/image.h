/// A sprite, or a plain colour, in a widget's rectangle. A sprite with a border is stretched as nine slices.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/rect_transform.h"

class Image : public Graphic, public LayoutContent {
public:
    /// How a sprite without a border meets a rectangle of another shape.
    enum class Fit { Contain, Cover, Stretch };
    /// The way in which the shown part grows with the fill amount. The round ones start at the top.
    enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);

    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount; }

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Draw(Batch& batch, const CanvasState& state, const Placement& placement) override;
    bool Catches(Vec2 point, const Rect& rect) override { return raycastTarget() && rect.Contains(point); }
    void Describe(Fields& fields) override;
    void OnFieldAnimated() override;

private:
    bool isSliced() const { return _sprite && _sprite->border() != Sprite::Border(); }
    bool isRadial() const { return _fill == Fill::Clockwise || _fill == Fill::Anticlockwise; }
    /// The part of the rectangle that a straight fill covers.
    Rect Filled(const Rect& rect) const;
    /// Where the whole of an unsliced sprite goes, clear margins included.
    Rect Frame(const Rect& rect) const;
    void DrawShape(Batch& batch, const Placement& placement, Color color) const;
    void DrawSlices(Batch& batch, const Placement& placement, Color color) const;

    SpritePtr _sprite;
    Fit _fit = Fit::Contain;
    Fill _fill = Fill::Right;
    float _fillAmount = 1;
    float _borderScale = 1;
    /// The sprite that the layout last heard of, only ever compared.
    const Sprite* _measuredSprite = nullptr;
};

/*
 * Draws a sprite or a plain colour into a batch and tells the layout what size the sprite asks
 * for. Draw settles the tint, then sends the shadow and the shape through DrawShape, which has
 * three ways on: nine slices for a sprite with a border, a sector for a partly filled round image,
 * and one cut rectangle for the rest. Geometry stays in the widget's coordinates, with y upwards,
 * until the placement turns it into pixels at the very end.
 */
#include "engine/ui/image.h"

#include "engine/data/fields.h"
#include "engine/render/batch.h"

namespace {

/// A rectangle of a texture laid on a rectangle of a widget.
struct Patch {
    Texture* texture;
    Rect area;
    Rect uv;

    // The texture's v runs downwards while the widget's y runs upwards, so the top of `area` gets
    // the smallest v.
    Vec2 UvAt(Vec2 point) const {
        return uv.min() + uv.size() * Vec2{(point.x - area.x) / area.width, (area.max().y - point.y) / area.height};
    }
};

// Anticlockwise from the bottom left. DrawPart relies on the order: 3 is the top left, 1 the
// bottom right.
Batch::Corners CornersOf(const Rect& rect) {
    return {rect.min(), Vec2{rect.max().x, rect.y}, rect.max(), Vec2{rect.x, rect.max().y}};
}

void DrawPart(Batch& batch, const Patch& patch, const Rect& part, const Transform& toPixels, Color color) {
    if (part.empty()) return;
    Batch::Corners corners = CornersOf(part);
    // Has to come before the corners turn into pixels, as UvAt takes widget coordinates.
    const Rect uv = Rect::Between(patch.UvAt(corners[3]), patch.UvAt(corners[1]));
    for (Vec2& corner : corners) corner = toPixels.Apply(corner);
    batch.Quad(patch.texture, corners, uv, color);
}

/// The part of a convex polygon to the left of the line from `origin` along `direction`.
std::vector<Vec2> KeepLeft(const std::vector<Vec2>& polygon, Vec2 origin, Vec2 direction) {
    std::vector<Vec2> kept;
    // Keeps each corner on the left and adds a point where an edge crosses the line: with sides of
    // 3 and -1, that is 3 / 4 of the way along. A corner right on the line has a side of 0, so it
    // is kept once and makes no crossing.
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float fromSide = Cross(direction, from - origin), toSide = Cross(direction, to - origin);
        if (fromSide >= 0) kept.push_back(from);
        if (fromSide * toSide < 0) kept.push_back(Lerp(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

/// Draws the sector between two angles, which are in turns anticlockwise from the top.
void DrawSector(Batch& batch, const Patch& patch, const Placement& placement, float from, float to, Color color) {
    const auto heading = [](float turns) { return Vec2{-std::sin(2 * PI * turns), std::cos(2 * PI * turns)}; };
    const Batch::Corners corners = CornersOf(patch.area);
    const std::vector<Vec2> whole(corners.begin(), corners.end());
    const Vec2 middle = placement.rect.center();
    std::vector<Vertex> vertices;
    // The piece fades out along `fade`, reaching nothing at one over its length from the middle.
    const auto add = [&](const std::vector<Vec2>& piece, Vec2 fade) {
        // A fan from the first corner, which fits only a convex piece. Fewer than three corners
        // add nothing.
        for (size_t i = 2; i < piece.size(); ++i) {
            for (Vec2 point : {piece[0], piece[i - 1], piece[i]}) {
                vertices.push_back({placement.toPixels.Apply(point), patch.UvAt(point),
                                    color.WithAlpha(color.a * Clamp01(1 - Dot(point - middle, fade)))});
            }
        }
    };
    // Half a turn at a time, so that each piece is convex.
    for (float start = from; start < to; start += 0.5f) {
        // From -0.75 to 0, the pieces are -0.75 to -0.25 and -0.25 to 0. The empty fade leaves
        // their colour whole.
        add(KeepLeft(KeepLeft(whole, middle, heading(start)), middle, -heading(std::min(start + 0.5f, to))), {});
    }
    // A fringe a pixel wide smooths the edge that moves.
    const float pixels = std::max(placement.toPixels.xAxis.length(), 0.01f);
    // A clockwise fill has a negative `from`, and that is the end that moves; otherwise it is
    // `to`. `outwards` points a quarter turn further, into the part still empty.
    const float edge = from < 0 ? from : to, side = from < 0 ? -1 : 1;
    const Vec2 along = heading(edge) * side, outwards = heading(edge + side / 4);
    // The cuts keep what lies beyond the edge, then within a pixel of it, then on its own side of
    // the middle, without which the strip would run on across the opposite half.
    add(KeepLeft(KeepLeft(KeepLeft(whole, middle, along), middle + outwards / pixels, -along), middle,
                 outwards * -side),
        outwards * pixels);
    if (!vertices.empty()) batch.Triangles(patch.texture, vertices);
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
    _sprite = std::move(sprite);
    OnFieldAnimated();
}

float Image::PreferredWidth() { return _sprite && !isSliced() ? _sprite->size().x : 0; }

// Keeps the proportions: a 200 by 100 sprite at a width of 50 asks for 25.
float Image::PreferredHeight(float width) {
    return _sprite && !isSliced() ? _sprite->size().y * width / _sprite->size().x : 0;
}

void Image::Draw(Batch& batch, const CanvasState& state, const Placement& placement) {
    const Color tinted = state.Shown(color());
    if (tinted.a <= 0 || _fillAmount <= 0 || placement.rect.empty()) return;
    if (hasShadow()) DrawShape(batch, ShadowOf(placement), ShadowColor(state));
    DrawShape(batch, placement, tinted);
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("fit", _fit);
    fields("fill", _fill);
    fields("fillAmount", _fillAmount);
    fields("borderScale", _borderScale);
}

// Disturbs the layout only when the sprite has changed, not when other fields are animated.
void Image::OnFieldAnimated() {
    if (std::exchange(_measuredSprite, _sprite.get()) != _sprite.get()) RectTransform::Invalidate(*this);
}

Rect Image::Filled(const Rect& rect) const {
    // A width of 200 filled to 0.25 towards the right loses 150 on its right side.
    const Vec2 rest = rect.size() * (1 - Clamp01(_fillAmount));
    switch (_fill) {
        case Fill::Right: return Insets{.right = rest.x}.Inside(rect);
        case Fill::Left: return Insets{.left = rest.x}.Inside(rect);
        case Fill::Up: return Insets{.top = rest.y}.Inside(rect);
        case Fill::Down: return Insets{.bottom = rest.y}.Inside(rect);
        default: return rect;
    }
}

Rect Image::Frame(const Rect& rect) const {
    if (!_sprite || _fit == Fit::Stretch) return rect;
    // A 100 by 50 sprite in a 200 by 200 widget gives 2 across and 4 down: Contain takes 2 and
    // spans 200 by 100, Cover takes 4 and spans 400 by 200.
    const float across = rect.width / _sprite->size().x, down = rect.height / _sprite->size().y;
    const Vec2 half = _sprite->size() * ((_fit == Fit::Cover ? std::max(across, down) : std::min(across, down)) / 2);
    return Rect::Between(rect.center() - half, rect.center() + half);
}

void Image::DrawShape(Batch& batch, const Placement& placement, Color color) const {
    if (isSliced()) return DrawSlices(batch, placement, color);

    const Rect frame = Frame(placement.rect);
    Patch patch{nullptr, frame, {0, 0, 1, 1}};
    if (_sprite) {
        const Vec2 scale{frame.width / _sprite->size().x, frame.height / _sprite->size().y};
        // The bounds count from the pivot in the sprite's units. At a scale of 2, with the frame
        // at 0 and the pivot at 50, a bound of -40 lands at 100 - 80 = 20.
        const Vec2 pivot = frame.min() + _sprite->pivot() * scale;
        const Rect& bounds = _sprite->bounds();
        patch = {&_sprite->texture(), Rect::Between(pivot + bounds.min() * scale, pivot + bounds.max() * scale),
                 _sprite->uv()};
    }
    if (isRadial() && _fillAmount < 1) {
        const float from = _fill == Fill::Clockwise ? -_fillAmount : 0;
        DrawSector(batch, patch, placement, from, from + _fillAmount, color);
    } else {
        // The fill is measured on the part of the frame within the widget, so half of a contained
        // sprite is half of the picture, not of the widget.
        DrawPart(batch, patch, patch.area.Intersection(Filled(frame.Intersection(placement.rect))), placement.toPixels,
                 color);
    }
}

void Image::DrawSlices(Batch& batch, const Placement& placement, Color color) const {
    // The corners shrink evenly when there is no room for them, so a pill is a pill at any size.
    const Rect rect = Filled(placement.rect);
    const auto [left, top, right, bottom] = _sprite->border();
    float scale = _borderScale;
    // Borders of 20 and 20 in a width of 20 bring the scale to 0.5. One scale serves both axes,
    // which keeps the corners in shape.
    if (left + right > 0) scale = std::min(scale, rect.width / (left + right));
    if (top + bottom > 0) scale = std::min(scale, rect.height / (top + bottom));

    const Rect& uv = _sprite->uv();
    const Vec2 texel{uv.width / _sprite->size().x, uv.height / _sprite->size().y};
    const float xs[] = {rect.x, rect.x + left * scale, rect.max().x - right * scale, rect.max().x};
    // From the top down, to go with `vs`, so row 0 is the top one.
    const float ys[] = {rect.max().y, rect.max().y - top * scale, rect.y + bottom * scale, rect.y};
    const float us[] = {uv.x, uv.x + left * texel.x, uv.max().x - right * texel.x, uv.max().x};
    const float vs[] = {uv.y, uv.y + top * texel.y, uv.max().y - bottom * texel.y, uv.max().y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Skips slices with no extent, such as those of a missing border or a middle squeezed
            // out by the corners.
            if (xs[column + 1] <= xs[column] || ys[row] <= ys[row + 1]) continue;
            // Neighbours share their corners exactly, which leaves no seam between them.
            const auto at = [&](int x, int y) { return placement.toPixels.Apply({xs[column + x], ys[row + y]}); };
            batch.Quad(&_sprite->texture(), {at(0, 1), at(1, 1), at(1, 0), at(0, 0)},
                       Rect::Between({us[column], vs[row]}, {us[column + 1], vs[row + 1]}), color);
        }
    }
}

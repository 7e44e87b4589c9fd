/*
 * Draws a clockwise slice of a sprite as triangles around its centre, with texture coordinates to
 * match.
 */
#include "map/residents/radial_fill.h"

#include "engine/render/batch.h"

// A fan of eighths, so that the outer edge of each triangle lies along one side of the sprite.
void RadialFill::OnDraw(Batch& batch, const Transform& localToPixels, Color color) {
    if (!sprite()) return;
    const Rect area = bounds();
    const Rect& uv = sprite()->uv();
    const auto vertex = [&](Vec2 offset) {
        return Vertex{localToPixels.Apply(area.center() + offset * area.size() / 2),
                      uv.center() + Vec2{offset.x, -offset.y} * uv.size() / 2, color};
    };
    const auto rim = [&](float turns) {
        const Vec2 direction{std::sin(turns * 2 * PI), std::cos(turns * 2 * PI)};
        // Pushes a point of the circle out to the sprite's border: an eighth of a turn gives
        // (0.707, 0.707), which becomes the corner (1, 1).
        return vertex(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    constexpr float EIGHTH = 0.125f;
    std::vector<Vertex> fan;
    // A fill of 0.3 gives three triangles, the last one ending at 0.3.
    for (float from = 0; from < _fillAmount; from += EIGHTH) {
        fan.insert(fan.end(), {vertex({}), rim(from), rim(std::min(from + EIGHTH, _fillAmount))});
    }
    if (!fan.empty()) batch.Triangles(&sprite()->texture(), fan);
}

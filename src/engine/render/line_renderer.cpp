#include "engine/render/line_renderer.h"

#include "engine/data/fields.h"
#include "engine/render/batch.h"

namespace {

/// How many half widths a sharp corner may stick out.
constexpr float MITRE_LIMIT = 2;

Vec2 Normal(Vec2 from, Vec2 to) { return Vec2{from.y - to.y, to.x - from.x}.normalized(); }

/// From a point of the path to the line's left edge, for a half width of one.
Vec2 Mitre(const std::vector<Vec2>& path, size_t index) {
    const size_t last = path.size() - 1;
    const Vec2 in = index > 0 ? Normal(path[index - 1], path[index]) : Normal(path[0], path[1]);
    const Vec2 out = index < last ? Normal(path[index], path[index + 1]) : in;
    const Vec2 middle = (in + out).normalized();
    return middle / std::max(Dot(middle, in), 1 / MITRE_LIMIT);
}

}  // namespace

void LineRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("points", _points);
    fields("width", _width);
}

void LineRenderer::OnDraw(Batch& batch, const Transform& localToPixels, Color color) {
    std::vector<Vec2> path;
    for (const Vec2 point : _points) {
        const Vec2 pixel = localToPixels.Apply(point);
        if (path.empty() || Distance(path.back(), pixel) > 0.01f) path.push_back(pixel);
    }
    if (path.size() < 2) return;

    // Across the line lie three bands: a solid middle, and a pixel on each side that fades out.
    const float width = _width * std::sqrt(std::abs(Cross(localToPixels.xAxis, localToPixels.yAxis)));
    const float inner = std::max(width - 1, 0.f) / 2;
    const Color solid = color.WithAlpha(color.a * Clamp01(width));
    const float offsets[] = {-inner - 1, -inner, inner, inner + 1};
    const Color colors[] = {solid.WithAlpha(0), solid, solid, solid.WithAlpha(0)};

    std::vector<Vertex> vertices;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec2 mitres[] = {Mitre(path, i), Mitre(path, i + 1)};
        for (int band = 0; band < 3; ++band) {
            for (const int corner : {0, 1, 2, 2, 1, 3}) {
                const int end = corner % 2;
                const int edge = band + corner / 2;
                vertices.push_back({path[i + end] + mitres[end] * offsets[edge], {}, colors[edge]});
            }
        }
    }
    batch.Triangles(nullptr, vertices);
}

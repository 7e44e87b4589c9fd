/*
 * Gathers shapes into as few draw calls as it can and sends them to the GPU on Flush. Each shape
 * is reduced to its bounding box, and CallFor uses that to drop it, add it to an earlier call with
 * the same state or open a new call. Calls are drawn in the order they were opened, so a shape may
 * join an earlier one only where that cannot change what lies on top. Clear and Copy discard
 * whatever is still waiting.
 */
#include "engine/render/batch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"

namespace {

/// An opaque picture that covers this much of the viewport is worth a call of its own, without blending.
constexpr float BACKGROUND_SHARE = 0.2f;
/// These bound the search for a call to join.
constexpr size_t MAX_FOOTPRINT = 48;
constexpr int MAX_CALLS_PASSED = 24;

}  // namespace

Batch::Box Batch::Box::Of(const Rect& rect) { return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}; }

bool Batch::Box::Touches(const Box& other) const {
    // The comparisons are strict, so boxes that only share an edge do not touch: 0 to 10 and 10 to
    // 20 are apart.
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
}

bool Batch::Box::Contains(const Box& other) const {
    return left <= other.left && other.right <= right && bottom <= other.bottom && other.top <= top;
}

Batch::Box Batch::Box::Joined(const Box& other) const {
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

void Batch::Call::Cover(const Box& box) {
    if (!footprint.empty()) {
        // Neighbours, such as the letters of a word, are remembered as one box.
        Box& last = footprint.back();
        const Box joined = last.Joined(box);
        // Two 10 by 10 letters with a gap of 2 join to 220, within 1.5 times 200, and become one
        // box. With a gap of 12 they would make 320 and stay apart. A full footprint joins
        // regardless: a box that is too large can only prevent sharing, never upset the order.
        if (footprint.size() == MAX_FOOTPRINT || joined.Area() <= 1.5f * (last.Area() + box.Area())) {
            last = joined;
            return;
        }
    }
    footprint.push_back(box);
}

bool Batch::Call::Touches(const Box& box) const {
    return std::any_of(footprint.begin(), footprint.end(), [&](const Box& part) { return part.Touches(box); });
}

Batch::Batch(Gpu& gpu, RenderTexture* target, Vec2 size, Rect viewport)
    : _gpu(gpu), _target(target), _size(size), _viewport(viewport), _visible(Box::Of(viewport)) {}

void Batch::SetClip(std::optional<Rect> clip) {
    _clip = clip;
    const Box whole = Box::Of(_viewport);
    const Box box = clip ? Box::Of(*clip) : whole;
    // Rounded to whole pixels, which is what the scissor takes. A clip outside the viewport turns
    // the box inside out, for instance left 900 and right 800, and CallFor then drops every shape.
    _visible = {std::round(std::max(box.left, whole.left)), std::round(std::max(box.bottom, whole.bottom)),
                std::round(std::min(box.right, whole.right)), std::round(std::min(box.top, whole.top))};
}

void Batch::Quad(Texture* texture, const Corners& corners, Rect uv, Color color) {
    AddQuad(texture, corners, uv, color, !texture || texture->opaque());
}

void Batch::DrawSprite(const Sprite& sprite, const Transform& transform, Color color) {
    const Box box = Box::Of(sprite.bounds());
    // The corners run from the bottom left through the bottom right, the order that AddQuad
    // expects, and are transformed one by one so that a sprite can be rotated.
    AddQuad(&sprite.texture(),
            {transform.Apply({box.left, box.bottom}), transform.Apply({box.right, box.bottom}),
             transform.Apply({box.right, box.top}), transform.Apply({box.left, box.top})},
            sprite.uv(), color, sprite.opaque());
}

void Batch::AddQuad(Texture* texture, const Corners& corners, Rect uv, Color color, bool opaque) {
    if (color.a <= 0) return;
    Box bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2& corner : corners) bounds = bounds.Joined({corner.x, corner.y, corner.x, corner.y});
    // In a viewport of 1920 by 1080 the limit is 414,720 pixels, so 800 by 600 counts as a
    // background and 600 by 600 does not. The bounding box is measured, which for a rotated quad
    // is larger than the quad.
    const bool background = bounds.Area() >= BACKGROUND_SHARE * _viewport.width * _viewport.height;
    // Blending is left out only if nothing can show through: a material or a faded colour rules
    // that out.
    Call* call = CallFor(texture, bounds, opaque && background && color.a >= 1 && !_material);
    if (!call) return;

    const Pixel tint = Pixel::Premultiplied(color);
    // The bottom corners take the larger v, because v runs downwards in the picture while y runs
    // upwards on the screen.
    const Corners uvs{Vec2{uv.x, uv.y + uv.height}, Vec2{uv.x + uv.width, uv.y + uv.height},
                      Vec2{uv.x + uv.width, uv.y}, Vec2{uv.x, uv.y}};
    // Two triangles, 0-1-3 and 3-1-2, share the diagonal and wind the same way.
    for (const int corner : {0, 1, 3, 3, 1, 2}) call->vertices.push_back({corners[corner], uvs[corner], tint});
}

void Batch::Triangles(Texture* texture, std::span<const Vertex> vertices) {
    // Drops an incomplete triangle at the end: of 8 vertices, 6 are kept.
    vertices = vertices.first(vertices.size() / 3 * 3);
    if (vertices.empty()) return;
    const Vec2 first = vertices[0].position;
    Box bounds{first.x, first.y, first.x, first.y};
    for (const Vertex& vertex : vertices) {
        bounds = bounds.Joined({vertex.position.x, vertex.position.y, vertex.position.x, vertex.position.y});
    }
    if (Call* call = CallFor(texture, bounds, false)) {
        for (const Vertex& vertex : vertices) {
            call->vertices.push_back({vertex.position, vertex.uv, Pixel::Premultiplied(vertex.color)});
        }
    }
}

// Returns the call that a shape should be added to, or null if the shape cannot be seen.
Batch::Call* Batch::CallFor(Texture* texture, const Box& bounds, bool opaque) {
    if (_visible.left >= _visible.right || _visible.bottom >= _visible.top || !_visible.Touches(bounds)) return nullptr;
    // A shape that is wholly inside its clip needs none, and so can share a call with shapes that have another.
    const State state{texture, _material, _visible.Contains(bounds) ? Box::Of(_viewport) : _visible, !opaque};

    Call* chosen = nullptr;
    // Searches from the newest call backwards. Joining a call puts the shape beneath all the calls
    // passed on the way, so the search ends at the first one that it touches. Text can thus join
    // earlier text past an icon beside it, but not past an icon under it.
    for (auto call = _calls.rbegin(); call != _calls.rend() && call - _calls.rbegin() < MAX_CALLS_PASSED; ++call) {
        // The state is compared before the overlap, since a shape may overlap the call it joins:
        // its vertices go last and are drawn on top.
        if (call->state == state) chosen = &*call;
        if (chosen || call->Touches(bounds)) break;
    }
    if (!chosen) chosen = &_calls.emplace_back(Call{state, {}, {}});
    chosen->Cover(bounds);
    return chosen;
}

void Batch::Copy(Texture& texture, const Material& material) {
    _calls.clear();
    const Box box = Box::Of(_viewport);
    Quad(&texture, {Vec2{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}},
         {0, 0, 1, 1}, {1, 1, 1, 1});
    // Replaces what Quad chose, so that the copy uses the given material and overwrites the target
    // without blending.
    _calls.back().state = {&texture, &material, box, false};
    // Drawn at once, so the batch keeps no pointer to the caller's texture or material.
    Flush();
}

void Batch::Clear(Color color) {
    _calls.clear();
    _gpu.SetTarget(_target, _size);
    const Box whole{0, 0, _size.x, _size.y};
    // A viewport smaller than the target leaves bars, which are painted black first. On a target
    // of 1920 by 1200, a viewport of 1920 by 1080 leaves 120 rows.
    if (whole != Box::Of(_viewport)) {
        SetScissor(whole);
        _gpu.Clear({0, 0, 0, 1});
    }
    SetScissor(Box::Of(_viewport));
    _gpu.Clear(color);
    if (_target) _target->_opaque = color.a >= 1;
}

void Batch::Flush() {
    if (_calls.empty()) return;
    _gpu.SetTarget(_target, _size);
    for (const Call& call : _calls) {
        // Set anew for each call, as calls can differ in their clip.
        SetScissor(call.state.scissor);
        _gpu.Draw(call.vertices, call.state.texture, call.state.material, call.state.blend);
    }
    _calls.clear();
}

void Batch::SetScissor(const Box& box) const {
    _gpu.SetScissor(static_cast<int>(box.left), static_cast<int>(box.bottom), static_cast<int>(box.right),
                    static_cast<int>(box.top));
}

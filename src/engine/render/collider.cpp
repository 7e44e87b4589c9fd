/*
 * Tests points against shapes and lists the shapes that a ray along z meets. RaycastAll filters
 * the world's colliders by state, depth and Contains, which carries the point into the node's
 * space and makes it relative to _center. The derived class then answers in ShapeContains, without
 * regard to the node's position, turn or scale.
 */
#include "engine/render/collider.h"

#include "engine/data/fields.h"
#include "engine/scene/world.h"

std::vector<Collider*> Collider::RaycastAll(Vec3 origin, float distance) {
    std::vector<Collider*> hits = World::Get().FindComponents<Collider>();
    std::erase_if(hits, [&](const Collider* collider) {
        const float along = collider->node().position().z - origin.z;
        return !collider->isActiveAndEnabled() || along < 0 || along > distance || !collider->Contains(origin.xy());
    });
    return hits;
}

bool Collider::Contains(Vec2 worldPoint) const {
    const Transform& toWorld = node().localToWorld();
    // A node scaled to nothing has no inverse, so its shape holds no point.
    const bool collapsed = std::abs(Cross(toWorld.xAxis, toWorld.yAxis)) < 1e-9f;
    return !collapsed && ShapeContains(toWorld.Inverse().Apply(worldPoint) - _center);
}

Vec2 Collider::worldCenter() const { return node().localToWorld().Apply(_center + ShapeMiddle()); }

void Collider::Describe(Fields& fields) { fields("center", _center); }

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
}

bool BoxCollider::ShapeContains(Vec2 point) const {
    return std::abs(point.x) <= _size.x / 2 && std::abs(point.y) <= _size.y / 2;
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("points", _points);
    if (fields.reading() && _points.size() < 3) fields.Fail("a polygon needs three points or more");
}

bool PolygonCollider::ShapeContains(Vec2 point) const {
    bool inside = false;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vec2 from = _points[i];
        const Vec2 to = _points[(i + 1) % _points.size()];
        // Level edges are skipped here too, so InverseLerp gets two different heights. Each
        // remaining edge to the right of the point flips `inside`, and an odd number leaves it
        // true.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y))) inside = !inside;
    }
    return inside;
}

Vec2 PolygonCollider::ShapeMiddle() const {
    Vec2 middle;
    // The mean of the corners, not of the area.
    for (const Vec2 point : _points) middle += point / static_cast<float>(_points.size());
    return middle;
}

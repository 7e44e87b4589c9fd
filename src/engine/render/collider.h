/// Flat shapes that a tap can hit. A shape lies at its node's depth, and moves, turns and scales with it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/util/math.h"

class Collider : public Component {
public:
    /// The enabled colliders, in tree order, that a ray meets on its way from the origin along +z.
    static std::vector<Collider*> RaycastAll(Vec3 origin, float distance);

    bool Contains(Vec2 worldPoint) const;
    /// The middle of the shape, in the world.
    Vec2 worldCenter() const;

    Vec2 center() const { return _center; }
    void SetCenter(Vec2 center) { _center = center; }

    void Describe(Fields& fields) override;

protected:
    /// Both are measured from center().
    virtual bool ShapeContains(Vec2 point) const = 0;
    virtual Vec2 ShapeMiddle() const { return {}; }

private:
    Vec2 _center;
};

class BoxCollider : public Collider {
public:
    Vec2 size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    void Describe(Fields& fields) override;

protected:
    bool ShapeContains(Vec2 point) const override;

private:
    Vec2 _size{1, 1};
};

class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

protected:
    bool ShapeContains(Vec2 point) const override { return point.length() <= _radius; }

private:
    float _radius = 0.5f;
};

/// Need not be convex.
class PolygonCollider : public Collider {
public:
    void Describe(Fields& fields) override;

protected:
    bool ShapeContains(Vec2 point) const override;
    Vec2 ShapeMiddle() const override;

private:
    std::vector<Vec2> _points;
};

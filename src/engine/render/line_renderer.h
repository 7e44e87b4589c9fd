/// Draws a smooth-edged line through points of the node's space.
#pragma once

#include <vector>

#include "engine/render/drawable.h"

class LineRenderer : public Drawable {
public:
    const std::vector<Vec2>& points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }

    /// In the node's units.
    float width() const { return _width; }
    void SetWidth(float width) { _width = width; }

    void Describe(Fields& fields) override;

protected:
    void OnDraw(Batch& batch, const Transform& localToPixels, Color color) override;

private:
    std::vector<Vec2> _points;
    float _width = 1;
};

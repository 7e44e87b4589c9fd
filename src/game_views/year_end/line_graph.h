/// A line through evenly spaced values, with a divider at each. It fills its widget, whose pivot is the bottom left.
#pragma once

#include "engine/scene/component.h"
#include "engine/util/math.h"

class LineRenderer;

class LineGraph : public Component {
public:
    /// `min` lies at the bottom and `max` at the top. Without values the graph stays as it is.
    void SetData(std::vector<float> data, float min, float max);

    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;

    void Redraw();
    /// From 0 to 1 across the graph.
    float Across(int index) const;
    Vec2 PointOf(int index) const;

    Handle<LineRenderer> _line;
    int _dividerHeightMod = 0;
    int _segmentVertexCount = 1;
    Handle<Node> _dividerContainer;
    Handle<Node> _startPoint;
    Handle<Node> _endPoint;

    Vec2 _area;
    std::vector<float> _data;
    float _minValue = 0;
    float _maxValue = 0;
};

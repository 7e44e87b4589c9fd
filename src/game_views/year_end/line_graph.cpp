/*
 * Turns a list of values into a polyline scaled to the widget's rectangle, and lines dividers and
 * end markers up with it. SetData stores the values and their range, then Redraw measures the
 * rectangle and places everything from that one measurement. OnLateUpdate compares the stored
 * measurement with the current size, so a later change of layout leads to another Redraw.
 */
#include "game_views/year_end/line_graph.h"

#include "engine/data/fields.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

void LineGraph::Describe(Fields& fields) {
    fields.Require("line", _line);
    fields("dividerHeightMod", _dividerHeightMod);
    fields("segmentVertexCount", _segmentVertexCount);
    fields.Require("dividerContainer", _dividerContainer);
    fields("startPoint", _startPoint);
    fields("endPoint", _endPoint);
}

void LineGraph::SetData(std::vector<float> data, float min, float max) {
    if (data.empty()) return;
    _data = std::move(data);
    _minValue = min;
    _maxValue = max;
    Redraw();
}

void LineGraph::OnLateUpdate() {
    // Redraw needs at least one value, since it reads the first and the last.
    if (!_data.empty() && _area != GetComponent<RectTransform>()->size()) Redraw();
}

float LineGraph::Across(int index) const {
    // With five values, index 2 lies at 2 / 4 = 0.5. A single value would divide by zero, so it
    // lies at 0.
    return _data.size() > 1 ? static_cast<float>(index) / static_cast<float>(_data.size() - 1) : 0;
}

Vec2 LineGraph::PointOf(int index) const {
    // In a range of 100 to 300, a value of 150 lies at 50 / 200 = 0.25 of the height. A range
    // without extent puts everything at the bottom, and values outside the range are not clamped.
    const float up = _maxValue > _minValue ? (_data[index] - _minValue) / (_maxValue - _minValue) : 0;
    return {Across(index) * _area.x, up * _area.y};
}

void LineGraph::Redraw() {
    _area = GetComponent<RectTransform>()->size();
    const int last = static_cast<int>(_data.size()) - 1;

    std::vector<Vec2> points;
    for (int segment = 0; segment < last; ++segment) {
        const Vec2 from = PointOf(segment);
        const Vec2 step = (PointOf(segment + 1) - from) / static_cast<float>(_segmentVertexCount);
        // Leaves out the segment's end, which the next segment adds as its start. With 12 values
        // and 4 vertices a segment that makes 11 * 4 points, and the closing one after the loop
        // brings them to 45.
        for (int i = 0; i < _segmentVertexCount; ++i) points.push_back(from + step * static_cast<float>(i));
    }
    points.push_back(PointOf(last));
    _line->SetPoints(std::move(points));

    const auto place = [this](Node& marker, Vec2 point) {
        marker.SetLocalPosition(_line->node().localPosition() + Vec3{point.x, point.y, 0});
    };
    // Stops at whichever runs out first, so surplus dividers are left untouched.
    for (int i = 0; i <= last && i < _dividerContainer->childCount(); ++i) {
        Node& divider = _dividerContainer->child(i);
        divider.GetComponent<RectTransform>()->SetHeight(_area.y + static_cast<float>(_dividerHeightMod));
        place(divider, {Across(i) * _area.x, _area.y / 2});
    }
    if (_startPoint) place(*_startPoint, PointOf(0));
    if (_endPoint) place(*_endPoint, PointOf(last));
}

#pragma once

#include <vector>

#include "engine/util/math.h"

namespace Waypoints {

class Waypoint;

/// The points that a walker passes through, in order. An index outside the path throws std::out_of_range.
class Path {
public:
    explicit Path(std::vector<Vec2> positions) : _positions(std::move(positions)) {}
    explicit Path(const std::vector<Waypoint*>& waypoints);

    int length() const { return static_cast<int>(_positions.size()); }
    Vec2 operator[](int index) const { return _positions.at(index); }
    const std::vector<Vec2>& positions() const { return _positions; }

    Path Clone() const { return *this; }
    void Clear() { _positions.clear(); }
    void RemovePosition(int index);
    void AddPosition(Vec2 position) { _positions.push_back(position); }
    /// Inserts before the index; `length()` appends.
    void AddPosition(Vec2 position, int index);

    /// Makes the path end that much earlier, measured along it. The first point always stays.
    void CutBack(float distance);
    /// Drops the points that someone standing at `walker` would have to reach only to turn back. Never the last.
    void DropTurnBacks(Vec2 walker);

private:
    std::vector<Vec2> _positions;
};

}  // namespace Waypoints

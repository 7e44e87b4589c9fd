/*
 * Derives a node's depth from its height on the map, at the start and, if asked, after each move.
 */
#include "map/actors/z_depth_adjuster.h"

#include "engine/data/fields.h"

void ZDepthAdjuster::Describe(Fields& fields) {
    fields("offset", _offset);
    fields("autoUpdate", _autoUpdate);
}

void ZDepthAdjuster::OnLateUpdate() {
    if (_autoUpdate) Adjust();
}

void ZDepthAdjuster::Adjust() {
    const Vec3 position = node().position();
    if ((position - _lastPos).length() < 1e-5f) return;
    // With no offset, a y of 4 gives 4 / 8 * 10 = 5.
    node().SetPosition({position.xy(), (position.y + _offset) / MAX_Y * MAX_DEPTH});
    _lastPos = node().position();
}

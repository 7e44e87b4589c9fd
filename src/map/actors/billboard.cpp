#include "map/actors/billboard.h"

#include "engine/data/fields.h"

// Turns the node every frame so that its up direction holds in the world, whatever rotation its
// parent has.
void Billboard::Describe(Fields& fields) { fields("orientation", _orientation); }

void Billboard::OnLateUpdate() {
    Vec2 up = _orientation.xy();
    if (const Node* parent = node().parent()) up = parent->localToWorld().Inverse().ApplyToDirection(up);
    // An up of (1, 0) gives -90 degrees.
    node().SetLocalRotation(Degrees(std::atan2(-up.x, up.y)));
}

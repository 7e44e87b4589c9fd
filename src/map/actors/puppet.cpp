/*
 * Passes one pose, late in each frame, to those of the actor's parts that are mounted under this
 * node.
 */
#include "map/actors/puppet.h"

#include "engine/data/fields.h"
#include "map/actors/actor.h"

void Puppet::Describe(Fields& fields) {
    fields.Require("actor", _actor);
    fields("mood", _pose.mood);
    fields("nearArm", _pose.nearArm);
    fields("farArm", _pose.farArm);
    fields("stride", _pose.stride);
}

void Puppet::OnLateUpdate() {
    for (const auto& part : _actor->GetParts()) {
        // Slots may be empty.
        if (part && part->node().IsUnder(node())) part->SetPose(_pose);
    }
}

/*
 * Mounts a fader under a view and switches it through a single animator flag, "On".
 */
#include "game_views/common/fader.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "framework/toolkit/util.h"

Fader& Fader::MountBehind(const Template& prefab, Node& view) {
    Fader& fader = Utils::Util::Mount<Fader>(prefab, view);
    // The first sibling is drawn first, so the rest of the view lies over it.
    fader.node().SetSiblingIndex(0);
    return fader;
}

void Fader::Describe(Fields& fields) { fields.Require("animator", _animator); }

void Fader::On() { _animator->SetBool("On", true); }

void Fader::Off() { _animator->SetBool("On", false); }

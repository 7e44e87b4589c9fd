#include "game_views/common/fader.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"

void Fader::Describe(Fields& fields) { fields.Require("animator", _animator); }

void Fader::On() { _animator->SetBool("On", true); }

void Fader::Off() { _animator->SetBool("On", false); }

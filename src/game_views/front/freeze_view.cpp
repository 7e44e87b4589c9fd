/*
 * Hiding only clears the animator's On flag; the view itself is hidden once the animator enters
 * its Off state.
 */
#include "game_views/front/freeze_view.h"

#include "engine/data/fields.h"
#include "framework/behaviours/state_listener.h"

void FreezeView::Describe(Fields& fields) { fields.Require("animator", _animator); }

void FreezeView::OnCreate() {
    StateListener::Require(*_animator, "Off").onStateEnter.Add(this, [this](StateListener&) { BaseView::Hide(); });
}

void FreezeView::Hide() { _animator->SetBool("On", false); }

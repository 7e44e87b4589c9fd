/*
 * Mounts one figure at creation and keeps it, while the parts it wears come from the actor factory
 * and go back there. DressAs begins with Undress, which hides the figure, and RestartAnimation
 * shows it again once it has been assembled.
 */
#include "game_views/common/figure_mount.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/util/log.h"
#include "framework/toolkit/util.h"
#include "game/game.h"
#include "map/actors/actor_factory.h"

void FigureMount::Describe(Fields& fields) {
    fields.Require("prefab", _prefab);
    fields("speed", _speed);
}

void FigureMount::OnCreate() { _figure = &Utils::Util::Mount<UIActor>(*_prefab, node()); }

void FigureMount::DressAs(const Actor& model) {
    // Returns the parts of the previous model first, so that borrowed ones do not pile up.
    Undress();
    // An official whose saved parts the content lacks wears nothing, for one.
    const ActorParts parts = model.mountedParts();
    // Checked before the parts are indexed below.
    if (parts.size() != Actor::PART_COUNT) {
        return Log::Warning("[FigureMount] {} wears no whole set of parts to copy", model.node().path());
    }
    if (Game::instance->actorFactory().AssembleActor(*_figure, parts[0]->id(), parts[1]->id(), parts[2]->id())) {
        StartRoutine(RestartAnimation());
    }
}

void FigureMount::Undress() {
    Game::instance->actorFactory().RecycleActorParts(_figure);
    // Or its shadow would lie there alone.
    _figure->animator().node().SetActive(false);
}

Routine FigureMount::RestartAnimation() {
    co_await EndOfFrame();
    // Switched on before the calls below, which set up the idle on an active animator.
    _figure->animator().node().SetActive(true);
    _figure->animator().SetSpeed(_speed);
    _figure->SetIdle(Actor::Idle::Resident);
    _figure->SetFacing(Actor::Facing::FrontRight);
    _figure->PlayIdle();
}

/*
 * Keeps pools of body parts and residents and dresses characters from them. A character takes a
 * head, a torso and legs, each as a front and a back view that share an id, and the legs have to
 * match the torso in being made for a skirt or not. Random and cloned residents both pass through
 * AssembleActor, which finds the six parts, mounts them and tints the skin. The recycling methods
 * put nodes back under their pool and undo what their last use changed.
 */
#include "map/actors/actor_factory.h"

#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "game/game.h"
#include "map/residents/resident.h"

namespace {

using Facing = ActorPart::Facing;

// Nothing is drawn at random here, so any variety has to come from the order of the list.
template <class Part, class Test>
Part* First(const std::vector<Part*>& parts, Facing facing, Test test) {
    for (Part* part : parts) {
        if (part->facing() == facing && test(*part)) return part;
    }
    return nullptr;
}

template <class Part>
Part* WithId(const std::vector<Part*>& parts, Facing facing, std::string_view id) {
    return First(parts, facing, [&](const Part& part) { return part.id() == id; });
}

/// The first front view that passes the test: one that is not on the list or, failing that, with a warning, any.
template <class Part, class Test>
Part* Choose(const std::vector<Part*>& parts, const ActorFactory::PartIds& ignored, const char* warning, Test test) {
    // The test holds in both passes, and only the list of ignored ids is given up in the second.
    // The result is null when nothing passes the test at all.
    Part* fresh = First(parts, Facing::Front, [&](const Part& part) {
        return test(part) && std::find(ignored.begin(), ignored.end(), part.id()) == ignored.end();
    });
    if (fresh) return fresh;
    Part* any = First(parts, Facing::Front, test);
    if (any) Log::Warning("[ActorFactory] {}", warning);
    return any;
}

/// The front view of the part with that id, where it passes the test and the pools also have its back view.
template <class Part, class Test>
Part* Whole(const std::vector<Part*>& parts, std::string_view id, Test test) {
    Part* front = WithId(parts, Facing::Front, id);
    // A part with only one of its views would leave a mount empty, so it counts as missing.
    return front && test(*front) && WithId(parts, Facing::Back, id) ? front : nullptr;
}

/// The first of the ids whose part is whole and passes the test or, failing that, the first such part of the gender.
template <class Part, class Test>
Part* KeptOrFirst(const std::vector<Part*>& parts, std::initializer_list<std::string_view> ids, GenderType gender,
                  Test test) {
    // The ids are tried in the order given and may belong to either gender. Gender matters only
    // for the replacement below.
    for (const std::string_view id : ids) {
        if (Part* part = Whole(parts, id, test)) return part;
    }
    for (Part* part : parts) {
        if (part->gender() != gender) continue;
        if (Part* whole = Whole(parts, part->id(), test)) return whole;
    }
    return nullptr;
}

// Always returns false, so that a caller can report and fail in one statement.
bool ReportShortage() {
    Log::Warning("[ActorFactory] Not enough body parts!");
    return false;
}

void Stow(Node& node, Node& pool) {
    node.SetActive(false);
    node.SetParent(&pool);
    // Follows the change of parent, so that the node ends up at rest relative to the pool.
    node.ResetLocalTransform();
}

}  // namespace

void ActorFactory::Describe(Fields& fields) {
    fields.Require("poolParts", _poolParts);
    fields.Require("poolResidents", _poolResidents);
    fields("prefabParts", _prefabParts);
    fields("poolSizeParts", _poolSizeParts);
    fields.Require("prefabResident", _prefabResident);
    fields("poolSizeResidents", _poolSizeResidents);
}

void ActorFactory::Initialize() {
    for (const TemplatePtr& prefab : _prefabParts) {
        for (int i = 0; i < _poolSizeParts; ++i) {
            Node& part = prefab->InstantiateInactive(_poolParts);
            // Puts each new part at a random place among those already there. Otherwise the copies
            // would stand in the order of the templates, and searches that take the first match
            // would favour the same ones.
            part.SetSiblingIndex(Random::Range(0, _poolParts->childCount()));
        }
    }
    for (int i = 0; i < _poolSizeResidents; ++i) {
        _prefabResident->InstantiateInactive(_poolResidents).name = "Resident" + std::to_string(i);
    }
}

// Searches all kinds of parts together, so an id that a torso and legs share yields whichever
// comes first.
ActorPart* ActorFactory::GetPartById(std::string_view id, ActorPart::Facing facing) const {
    return WithId(GetPartsByType<ActorPart>(), facing, id);
}

// Takes the ids as wishes and replaces those that cannot be met. If a whole set cannot be found,
// it returns false and leaves all three as they were.
bool ActorFactory::CompleteParts(GenderType gender, std::string& headId, std::string& torsoId,
                                 std::string& legId) const {
    const auto any = [](const ActorPart&) { return true; };
    const auto* head = KeptOrFirst(GetPartsByType<ActorPartHead>(), {headId}, gender, any);
    const auto* torso = KeptOrFirst(GetPartsByType<ActorPartTorso>(), {torsoId, legId}, gender, any);
    if (!head || !torso) return false;
    // The torso is settled first because the legs depend on it. If it has a skirt and the wished
    // legs are not made for one, the legs with the torso's id are tried, and then the first
    // fitting ones of the gender.
    const auto* legs = KeptOrFirst(GetPartsByType<ActorPartLegs>(), {legId, torso->id()}, gender,
                                   [&](const ActorPartLegs& part) { return part.forSkirt() == torso->hasSkirt(); });
    if (!legs) return false;
    headId = head->id();
    torsoId = torso->id();
    legId = legs->id();
    return true;
}

bool ActorFactory::AssembleActor(Actor& actor, std::string_view headId, std::string_view torsoId,
                                 std::string_view legId) {
    const auto heads = GetPartsByType<ActorPartHead>();
    const auto torsos = GetPartsByType<ActorPartTorso>();
    const auto legs = GetPartsByType<ActorPartLegs>();
    ActorParts parts;
    // Gives front head, torso and legs as 0 to 2 and the back views as 3 to 5. The mounts,
    // TintSkin and CloneResident all depend on this order.
    for (const Facing facing : {Facing::Front, Facing::Back}) {
        parts.emplace_back(WithId(heads, facing, headId));
        parts.emplace_back(WithId(torsos, facing, torsoId));
        parts.emplace_back(WithId(legs, facing, legId));
    }
    // Checked before anything is mounted, so a shortage leaves every part where it was.
    if (std::count(parts.begin(), parts.end(), nullptr) > 0) return ReportShortage();
    actor.MountParts(parts);
    // MountParts returns no result. If it refused, the actor still lists its former parts, and the
    // new ones must not be tinted.
    if (actor.GetParts() != parts) return false;
    TintSkin(parts);
    return true;
}

bool ActorFactory::AssembleRandomActor(Actor& actor, const PartIds& ignoreParts, GenderType specifedGender) {
    const auto suits = [&](const ActorPart& part) { return part.gender() == specifedGender; };
    const std::string& playerHead = Game::instance->session.headId;

    const auto* head =
        Choose(GetPartsByType<ActorPartHead>(), ignoreParts, "Unable to find a head that isn't already in use.",
               [&](const ActorPartHead& part) { return suits(part) && part.id() != playerHead; });
    const auto* torso = Choose(GetPartsByType<ActorPartTorso>(), ignoreParts,
                               "Unable to find a torso that isn't already in use.", suits);
    // The test for the legs reads the torso, so a missing one has to be caught here.
    if (!head || !torso) return ReportShortage();
    const auto* legs =
        Choose(GetPartsByType<ActorPartLegs>(), ignoreParts, "Unable to find legs that aren't already in use.",
               [&](const ActorPartLegs& part) { return suits(part) && part.forSkirt() == torso->hasSkirt(); });
    // Only front views have been chosen so far. AssembleActor looks up the back views by id and
    // can still fail for want of one.
    return legs ? AssembleActor(actor, head->id(), torso->id(), legs->id()) : ReportShortage();
}

void ActorFactory::TintSkin(const ActorParts& parts) {
    // 0 and 3 are the front and back heads, and the torso of the same view follows each, so parts
    // 1 and 4 take on the colour of the head.
    for (const size_t head : {0, 3}) {
        parts.at(head + 1)->SetSkinColor(dynamic_cast<const ActorPartHead&>(*parts[head]).color());
    }
}

Resident* ActorFactory::GetResident() {
    if (_poolResidents->childCount() == 0) {
        Log::Warning("[ActorFactory] Resident pool is empty!");
        return nullptr;
    }
    Node& resident = _poolResidents->child(0);
    // Taking it out from under the pool is what marks it as in use, so the next call finds
    // another. It is still switched off when the caller receives it.
    resident.SetParent(nullptr, Keep::WorldPosition);
    return resident.GetComponent<Resident>();
}

Resident* ActorFactory::CreateRandomResident(const PartIds& ignoreParts, GenderType gender) {
    Resident* resident = GetResident();
    // Returns null if the pool was empty, or the resident if it could be dressed. One that could
    // not be dressed goes back to the pool.
    if (!resident || AssembleRandomActor(*resident, ignoreParts, gender)) return resident;
    RecycleActor(*resident);
    return nullptr;
}

Resident* ActorFactory::CloneResident(const Resident& resident) {
    const ActorParts& parts = resident.GetParts();
    Resident* clone = GetResident();
    // The three front ids are enough, since the back views share them. The clone gets parts of its
    // own, so the pool must hold a further copy of each. The resident must have been dressed
    // before, or `at` throws.
    if (!clone || AssembleActor(*clone, parts.at(0)->id(), parts.at(1)->id(), parts.at(2)->id())) return clone;
    RecycleActor(*clone);
    return nullptr;
}

void ActorFactory::RecyclePart(ActorPart* part) {
    if (!part) return;
    Stow(part->node(), *_poolParts);
    part->SetPose({});
    // The part has just been switched off, so a search of active nodes alone would miss its
    // sprites.
    for (auto* sprite : part->node().GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        // Removes any tint left on the sprites, so that the next character does not inherit it.
        sprite->SetColor(Color::White());
        sprite->SetOpacity(1);
        sprite->SetSortingLayer(SortingLayer::Default);  // Or a part from a view would float above the map.
        sprite->SetEnabled(true);
    }
}

void ActorFactory::RecycleParts(const ActorParts& parts) {
    for (ActorPart* part : parts) RecyclePart(part);
}

void ActorFactory::RecycleActorParts(Actor* actor) {
    // Takes only the parts still on this rig. The full list could include some that another
    // character wears by now.
    if (actor) RecycleParts(actor->mountedParts());
}

void ActorFactory::RecycleActor(Actor& actor) {
    Stow(actor.node(), *_poolResidents);
    // Without this, the completion would run when the resident is next enabled, on behalf of its
    // former use.
    actor.CancelOwedAnimation();
    // The parts are still beneath the actor after it has been stowed, so they are found and moved
    // to their own pool.
    RecycleActorParts(&actor);
}

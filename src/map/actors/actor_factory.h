#pragma once

#include "engine/data/template.h"
#include "map/actors/actor.h"

class Resident;

/// The pools of body parts and residents, and the dressing of characters from them. Parts are offered in pool order:
/// shuffled once, with returned parts going to the end.
class ActorFactory : public Component {
public:
    using PartIds = std::vector<std::string>;

    /// Fills the pools, once.
    void Initialize();

    /// The free parts of one kind.
    template <class Part>
    std::vector<Part*> GetPartsByType() const {
        std::vector<Part*> parts;
        for (const Node* child : _poolParts->children()) {
            if (Part* part = child->GetComponent<Part>()) parts.push_back(part);
        }
        return parts;
    }
    ActorPart* GetPartById(std::string_view id, ActorPart::Facing facing) const;

    /// Keeps each part that the pools have (legs only where they go with the torso's skirt), and fills in the others:
    /// a torso with the legs' id, legs with the torso's, or else the first of that gender in the pools, as a random
    /// resident would get it. False, and nothing changed, when the pools have no such part.
    bool CompleteParts(GenderType gender, std::string& headId, std::string& torsoId, std::string& legId) const;

    // Each dresses the character whole or, with a warning, not at all, and says which.
    bool AssembleActor(Actor& actor, std::string_view headId, std::string_view torsoId, std::string_view legId);
    /// Never with the player's head, and with parts on the list only when there are no others.
    bool AssembleRandomActor(Actor& actor, const PartIds& ignoreParts, GenderType specifedGender);

    /// Undressed and switched off, at the top of the scene; null when the pool is empty.
    Resident* GetResident();
    /// Null when no resident or no clothes are to be had.
    Resident* CreateRandomResident(const PartIds& ignoreParts, GenderType gender);
    Resident* CloneResident(const Resident& resident);

    void RecyclePart(ActorPart* part);
    void RecycleParts(const ActorParts& parts);
    /// Takes back what the character wears now. Parts that it gave back earlier, and that another may wear, are safe.
    void RecycleActorParts(Actor* actor);
    /// Takes back a resident and its parts.
    void RecycleActor(Actor& actor);

    static void TintSkin(const ActorParts& parts);

    void Describe(Fields& fields) override;

private:
    Handle<Node> _poolParts;
    Handle<Node> _poolResidents;
    std::vector<TemplatePtr> _prefabParts;
    int _poolSizeParts = 0;
    TemplatePtr _prefabResident;
    int _poolSizeResidents = 0;
};

/// The head of a department from the waist up, with either of two faces. Views mount it from "Prefabs/NpcPortrait".
#pragma once

#include "engine/scene/component.h"
#include "game/game_types.h"

class NpcPortrait : public Component {
public:
    enum class ExpressionType { Disappointed, Neutral };

    struct Npc {
        /// The department that this person heads in the chosen edition.
        ServiceType ServiceId() const;
        void Describe(Fields& fields);

        Handle<Node> container;
        Handle<Node> disapointed;
        Handle<Node> neutral;
        LegacyServiceType legacyServiceType = LegacyServiceType::Works;
    };

    /// For a department that nobody heads, logs an error and shows nobody.
    void SetService(ServiceType service);
    /// Each head keeps the face that it was last given.
    void SetExpression(ExpressionType expression);
    /// Picks this head's recording of a speech that they all make. Empty while nobody is shown.
    std::string GetNPCVoSuffix() const;

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    std::vector<Npc> _npcs;
    const Npc* _currentNpc = nullptr;
};

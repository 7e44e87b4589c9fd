/*
 * Shows one department head out of a set that is laid out in the prefab, by switching nodes on and
 * off. SetService picks the head, and the expression and the voice suffix then refer to that
 * choice, so it has to come first.
 */
#include "game_views/common/npc_portrait.h"

#include "engine/data/fields.h"
#include "engine/util/log.h"
#include "game/game.h"

ServiceType NpcPortrait::Npc::ServiceId() const {
    // The prefab names people by their legacy department; the chosen edition decides which
    // department that is now.
    return Game::GameVersion().npcDepartmentHeads.Convert(legacyServiceType);
}

void NpcPortrait::Npc::Describe(Fields& fields) {
    fields.Require("container", container);
    fields.Require("disapointed", disapointed);
    fields.Require("neutral", neutral);
    fields.Require("legacyServiceType", legacyServiceType);
}

void NpcPortrait::Describe(Fields& fields) { fields.Require("npcs", _npcs); }

// Not left to creation, which may come after a hidden view has chosen its head.
void NpcPortrait::OnLoaded() {
    for (const Npc& npc : _npcs) npc.container->SetActive(false);
}

void NpcPortrait::SetService(ServiceType service) {
    // Hidden before the search, so that a failed one leaves nobody on show.
    if (_currentNpc) _currentNpc->container->SetActive(false);
    const auto head =
        std::find_if(_npcs.begin(), _npcs.end(), [&](const Npc& npc) { return npc.ServiceId() == service; });
    // Points into _npcs, which must therefore not be resized while a head is chosen.
    _currentNpc = head == _npcs.end() ? nullptr : &*head;
    if (!_currentNpc) return Log::Error("[NpcPortrait] Nobody heads the department {}", EnumName(service));
    _currentNpc->container->SetActive(true);
}

void NpcPortrait::SetExpression(ExpressionType expression) {
    if (!_currentNpc) return;
    // Both faces are set each time, so that one replaces the other.
    _currentNpc->neutral->SetActive(expression == ExpressionType::Neutral);
    _currentNpc->disapointed->SetActive(expression == ExpressionType::Disappointed);
}

std::string NpcPortrait::GetNPCVoSuffix() const {
    // Uses the legacy type, not the edition's department, so the recording follows the person.
    return _currentNpc ? "_NPC_" + std::string(EnumName(_currentNpc->legacyServiceType)) : "";
}

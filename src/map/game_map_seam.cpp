// The members of Game that need the map's classes, which the game's model cannot include.
#include "engine/data/fields.h"
#include "game/game.h"
#include "map/actors/actor_factory.h"
#include "map/areas/expansion.h"
#include "map/camera/camera_controller.h"
#include "map/map.h"
#include "map/residents/resident.h"
#include "map/static_map_renderer.h"

// None of these is declared with Require, so a game can be described without a map.
void Game::DescribeMap(Fields& fields) {
    fields("map", _map);
    fields("actorFactory", _actorFactory);
    fields("camController", _camController);
    fields("staticMapRenderer", _staticMapRenderer);
}

std::vector<int> Game::townshipCounts() const {
    std::vector<int> counts;
    if (!_map) return counts;
    // One entry per expansion, in the map's order: expansions with 2 and 3 townships give {2, 3}.
    // Without a map the list is empty.
    for (const auto& expansion : _map->expansions()) counts.push_back(static_cast<int>(expansion->townships().size()));
    return counts;
}

// Call this only once the game has a map.
bool Game::AreThereNearbyResidents(Vec3 position, float distance, const Resident* ignore) const {
    const std::vector<Resident*> residents = _map->node().GetComponentsInChildren<Resident>();
    return std::any_of(residents.begin(), residents.end(), [&](const Resident* resident) {
        // Only x and y count, and a resident exactly at the given distance is not near.
        return resident != ignore && Distance(resident->node().position().xy(), position.xy()) < distance;
    });
}

const ContentRequest* Game::followerRequest() const {
    const Resident* follower = stateMap().GetResident();
    // Null covers both having no follower and a follower without a request.
    return follower && follower->requestId() ? content.GetRequest(*follower->requestId()) : nullptr;
}

bool Game::CompleteOfficialParts(Session& target) const {
    // Without an actor factory the parts are left as they are and the answer is true.
    return !_actorFactory || _actorFactory->CompleteParts(target.gender, target.headId, target.torsoId, target.legId);
}

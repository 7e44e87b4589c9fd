/*
 * Adds Game and VersionGroup to the component registry in one call.
 */
#include "game/components.h"

#include "engine/data/component_registry.h"
#include "game/editions/version_group.h"
#include "game/game.h"

void RegisterGameComponents(ComponentRegistry& registry) { registry.Add<Game, VersionGroup>(); }

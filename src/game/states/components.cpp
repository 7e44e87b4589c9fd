/*
 * Registers the flow of the game, as "GameFlow", and the console commands as components.
 */
#include "game/states/components.h"

#include "engine/data/component_registry.h"
#include "game/states/console_commands.h"
#include "game/states/flow.h"

void RegisterGameStateComponents(ComponentRegistry& registry) {
    registry.AddAs<Game::Flow>("GameFlow");
    registry.Add<ConsoleCommands>();
}

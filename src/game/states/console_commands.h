#pragma once

#include "engine/scene/component.h"

namespace Ostrand::Console {
class CommandConsole;
}

/// Adds the game's debug commands to the console on the same node, where the console is kept at all.
class ConsoleCommands : public Component {
private:
    using Arguments = std::vector<std::string>;

    void OnStart() override;

    std::string Login(const Arguments& arguments);
    Routine ShowTitleAfterLogin();
    std::string AwardAchievements();
    std::string SetLocalSave();

    Handle<Ostrand::Console::CommandConsole> _console;
};

/// Shows how to add commands: put one of these beside a CommandConsole.
#pragma once

#include "engine/scene/component.h"

namespace Ostrand::Examples {

/// "helloworld", "add" and "loremipsum", with bare help texts.
class Commands : public Component {
private:
    void OnStart() override;
};

namespace CommandConsole {

/// The same with their usage in the help texts, and "print", which writes to the log.
class ExampleCommands : public Component {
private:
    void OnStart() override;
};

}  // namespace CommandConsole
}  // namespace Ostrand::Examples

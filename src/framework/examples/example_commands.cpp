/*
 * Registers sample commands with a CommandConsole when a component starts. Both components go
 * through one helper, and the second then adds a command of its own to the set that the helper
 * returns. A handler reports wrong input in the same way as its result, through the string it
 * returns.
 */
#include "framework/examples/example_commands.h"

#include "engine/util/strings.h"
#include "framework/console/command_console.h"

namespace Ostrand::Examples {
namespace {

using Console::CommandParserUtility;
using Arguments = CommandParserUtility::Arguments;

std::string HelloWorld(const Arguments&) { return "Hello World!"; }

std::string Add(const Arguments& arguments) {
    if (arguments.size() != 2) return "Command requires 2 parameters!";
    const std::optional<int> a = ParseInt(arguments[0]);
    const std::optional<int> b = ParseInt(arguments[1]);
    // The sum is taken in 64 bits because two ints can add up to more than an int holds:
    // 2147483647 and 1 give 2147483648.
    return a && b ? fmt::format("Result: {}", int64_t{*a} + *b) : "Invalid parameters!";
}

std::string LoremIpsum(const Arguments&) {
    return "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et "
           "dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex "
           "ea commodo consequat. Duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu "
           "fugiat nulla pariatur. Excepteur sint occaecat cupidatat non proident, sunt in culpa qui officia deserunt "
           "mollit anim id est laborum.";
}

std::string Print(const Arguments& arguments) {
    if (arguments.size() != 1) return "Command requires 1 parameter!";
    const std::string& kind = arguments[0];
    // The match is exact, so "Log" with a capital is refused and nothing is written.
    if (kind == "log") {
        Log::Info("I'm a log!");
    } else if (kind == "warning") {
        Log::Warning("I'm a warning!");
    } else if (kind == "error") {
        Log::Error("I'm an error!");
    } else {
        return "Invalid log type! Use 'log', 'warning', or 'error'.";
    }
    return "Printed " + kind + ".";
}

CommandParserUtility& AddCommonCommands(const Component& host, bool withUsage) {
    // The qualifier is needed, since in this namespace plain CommandConsole names the namespace of
    // the examples and not the console component.
    CommandParserUtility& commands =
        Handle<Console::CommandConsole>(host.GetComponent<Console::CommandConsole>())->commands();
    // With usage, "add" gets the help "add [number1] [number2]: Adds two integers..."; without it,
    // only the part after the colon. The parameters string therefore brings its own leading space.
    const auto add = [&](const std::string& name, const char* parameters, const char* help, auto command) {
        commands.SetCommand(name, withUsage ? name + parameters + ": " + help : help, command);
    };
    add("helloworld", "", "Prints 'Hello World!' to the console.", HelloWorld);
    add("add", " [number1] [number2]", "Adds two integers together and prints the results.", Add);
    add("loremipsum", "", "Prints Lorem Ipsum text.", LoremIpsum);
    return commands;
}

}  // namespace

void Commands::OnStart() { AddCommonCommands(*this, false); }

void CommandConsole::ExampleCommands::OnStart() {
    AddCommonCommands(*this, true).SetCommand("print", "print [log|warning|error]: Prints Lorem Ipsum text.", Print);
}

}  // namespace Ostrand::Examples

/// The console's table of commands, its command-line parser and its history.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrand::Console {

class CommandParserUtility {
public:
    using Arguments = std::vector<std::string>;
    /// Returns the text that the console prints.
    using StringCommand = std::function<std::string(const Arguments&)>;

    static constexpr std::string_view RESERVED_COMMANDS[] = {"help", "list", "macro"};

    CommandParserUtility(int historyLength, bool ignoreCase);
    CommandParserUtility(const CommandParserUtility&) = delete;
    CommandParserUtility& operator=(const CommandParserUtility&) = delete;

    /// Adds or replaces a command. Throws for a reserved name.
    void SetCommand(std::string_view name, std::string helpText, StringCommand command);
    void RemoveCommand(std::string_view name);
    /// Keeps a command's arguments from this position on (counted from 0) out of the history and the echo.
    void SetSecretArguments(std::string_view name, size_t firstSecret);

    std::vector<std::string> Commands() const { return FindCommandsStartWith(""); }
    std::vector<std::string> FindCommandsStartWith(std::string_view str) const;
    /// Throws std::out_of_range for a name that is not in the table.
    const std::string& GetHelp(std::string_view command) const;

    /// Runs one line. Throws std::out_of_range for an unknown command, and whatever the command throws.
    std::string ParseCommand(std::string_view command);
    /// The line as it may be shown or kept: with its secret arguments masked.
    std::string Masked(std::string_view line) const;

    /// The lines entered, most recent first.
    std::deque<std::string> history;

private:
    struct Command {
        std::string name;
        std::string help;
        StringCommand run;
        size_t firstSecret = std::string::npos;
    };

    std::string StoredName(std::string_view name) const;
    const Command* Find(std::string_view name) const;
    const Command& Require(std::string_view name) const;

    std::string Help(const Arguments& arguments);
    std::string List() const;
    std::string DefineMacro(const Arguments& arguments);
    std::string RunMacro(const std::string& name, const std::string& line);

    int _historyLength;
    bool _ignoreCase;
    std::vector<Command> _commands;
    std::vector<std::string> _runningMacros;
};

}  // namespace Ostrand::Console

/*
 * Keeps a table of named commands and runs text lines against it. ParseCommand splits a line,
 * records its masked form in the history, looks up the first word and calls the function stored
 * there. Macros are table entries whose function feeds a stored line back into ParseCommand, so
 * they can call one another. Masked is shared by the history, the console's echo and macro
 * descriptions, so all three hide arguments by the same rule.
 */
#include "framework/console/command_parser_utility.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/util/strings.h"

namespace Ostrand::Console {
namespace {

constexpr std::string_view MASK = "********";

/// The command's name, then its arguments. A space parts two arguments unless it is inside double quotes.
std::vector<std::string> SplitLine(std::string_view line) {
    // The result has at least one word, an empty one for a blank line, so callers may read
    // words[0] unchecked.
    line = Trim(line);
    std::vector<std::string> words{std::string(line.substr(0, line.find(' ')))};
    line.remove_prefix(words[0].size());
    // An odd number of quotes still ahead means that the current letter is inside a pair. For `say
    // "a b" c` the count is 1 at the space after a, which is kept, and 0 at the next one, which
    // splits: say, a b, c. The quotes themselves are dropped.
    auto quotesAhead = std::count(line.begin(), line.end(), '"');
    for (const char letter : line) {
        if (letter == '"') {
            --quotesAhead;
        } else if (letter == ' ' && (words.size() == 1 || quotesAhead % 2 == 0)) {
            words.emplace_back();
        } else {
            words.back() += letter;
        }
    }
    return words;
}

// `first` must be a valid index, as that word is read before the loop.
std::string Join(const std::vector<std::string>& words, size_t first, size_t end) {
    std::string line = words[first];
    for (size_t i = first + 1; i < end; ++i) line += " " + words[i];
    return line;
}

}  // namespace

CommandParserUtility::CommandParserUtility(int historyLength, bool ignoreCase)
    : _historyLength(historyLength), _ignoreCase(ignoreCase) {
    // Written straight into the table, because SetCommand refuses these names. The functions
    // capture `this`, so a copied object would have commands that act on the original; hence the
    // deleted copy operations.
    _commands = {
        {"help", "help [command]: Get help with a command.", [this](const Arguments& words) { return Help(words); }},
        {"list", "list: List all commands.", [this](const Arguments&) { return List(); }},
        {"macro", "macro [name] [command] {params...}: Map one command to another.",
         [this](const Arguments& words) { return DefineMacro(words); }},
    };
}

void CommandParserUtility::SetCommand(std::string_view name, std::string helpText, StringCommand command) {
    if (std::count(std::begin(RESERVED_COMMANDS), std::end(RESERVED_COMMANDS), name)) {
        throw std::invalid_argument("The command " + std::string(name) + " is reserved!");
    }
    Command entry{StoredName(name), std::move(helpText), std::move(command)};
    if (const Command* earlier = Find(entry.name)) {
        // A replacement keeps its place in the list but starts without secret arguments, so
        // SetSecretArguments has to be called after each SetCommand.
        _commands[earlier - _commands.data()] = std::move(entry);
    } else {
        _commands.push_back(std::move(entry));
    }
}

void CommandParserUtility::RemoveCommand(std::string_view name) {
    std::erase_if(_commands, [&](const Command& command) { return command.name == name; });
}

void CommandParserUtility::SetSecretArguments(std::string_view name, size_t firstSecret) {
    // Require gives a const entry; its distance from the start of the table is the index of the
    // one to change. An unknown name throws.
    _commands[&Require(StoredName(name)) - _commands.data()].firstSecret = firstSecret;
}

std::vector<std::string> CommandParserUtility::FindCommandsStartWith(std::string_view str) const {
    std::vector<std::string> names;
    for (const Command& command : _commands) {
        if (command.name.starts_with(str)) names.push_back(command.name);
    }
    return names;
}

const std::string& CommandParserUtility::GetHelp(std::string_view command) const { return Require(command).help; }

std::string CommandParserUtility::ParseCommand(std::string_view command) {
    const std::vector<std::string> words = SplitLine(command);
    if (_historyLength > 0) {
        // Recorded before the lookup, so a mistyped command can be recalled and corrected. Lines
        // run by a macro pass through here too. With a length of 100, the 101st line drops the
        // oldest; a length of 0 or less keeps none.
        history.push_front(Masked(command));
        if (std::ssize(history) > _historyLength) history.pop_back();
    }
    const StringCommand run = Require(StoredName(words[0])).run;  // A copy, since a command may change the table.
    return run(Arguments(words.begin() + 1, words.end()));
}

std::string CommandParserUtility::Masked(std::string_view line) const {
    const std::vector<std::string> words = SplitLine(line);
    const std::string name = StoredName(words[0]);
    // A macro definition carries another command's line, so that part is masked by its own
    // command's rule. If login's secrets start at 1, `macro in login bob pw` becomes `macro in
    // login bob ********`. The recursion ends because each target is at least two words shorter.
    if (name == "macro" && words.size() > 2) {
        const std::string target = Join(words, 2, words.size());
        const std::string masked = Masked(target);
        if (masked != target) return Join(words, 0, 2) + " " + masked;
    }

    const Command* command = Find(name);
    // Without secrets the limit is npos and the line comes back as typed. There is always a first
    // word, so the subtraction cannot wrap.
    if (!command || words.size() - 1 <= command->firstSecret) return std::string(line);
    // An open quote joins words, so what is shown of an argument ends at its first space.
    std::string shown = words[0];
    for (size_t i = 1; i <= command->firstSecret; ++i) shown += " " + words[i].substr(0, words[i].find(' '));
    // One mask stands for all the remaining arguments, so their number does not show either.
    return shown + " " + std::string(MASK);
}

std::string CommandParserUtility::StoredName(std::string_view name) const {
    std::string stored(name);
    if (_ignoreCase) {
        // The cast matters: tolower is undefined for negative values, which a plain char can hold
        // for non-ASCII bytes.
        for (char& letter : stored) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return stored;
}

const CommandParserUtility::Command* CommandParserUtility::Find(std::string_view name) const {
    const auto found =
        std::find_if(_commands.begin(), _commands.end(), [&](const Command& command) { return command.name == name; });
    // Points into the vector, so it holds only until a command is added or removed.
    return found == _commands.end() ? nullptr : &*found;
}

const CommandParserUtility::Command& CommandParserUtility::Require(std::string_view name) const {
    if (const Command* command = Find(name)) return *command;
    throw std::out_of_range(std::string(name) + " is not a valid command.");
}

std::string CommandParserUtility::Help(const Arguments& arguments) {
    // Cannot loop: the inner call has an argument and goes on to GetHelp.
    if (arguments.empty()) return ParseCommand("help help");
    try {
        return GetHelp(arguments[0]);
    } catch (const std::out_of_range& error) {
        // An unknown name is answered with text instead of an exception, so the console prints it
        // as an ordinary result.
        return error.what();
    }
}

std::string CommandParserUtility::List() const {
    std::string list;
    for (const Command& command : _commands) list += command.name + "\n";
    return list;
}

std::string CommandParserUtility::DefineMacro(const Arguments& arguments) {
    if (arguments.size() < 2) return ParseCommand("help macro");
    const std::string& name = arguments[0];
    const std::string line = Join(arguments, 1, arguments.size());
    const std::string description = name + " => " + Masked(line);
    // The function keeps the unmasked line, since it has to run; the description, which is also
    // the help text, has the masked one. The target is looked up only at the run, so it may be
    // defined later than the macro. Arguments given to the macro itself are ignored.
    SetCommand(name, description, [this, name, line](const Arguments&) { return RunMacro(name, line); });
    return description;
}

std::string CommandParserUtility::RunMacro(const std::string& name, const std::string& line) {
    // Holds the macros now running, outermost first. If a runs b and b runs a, the second a is
    // found here and throws, where the calls would otherwise nest without end.
    if (std::count(_runningMacros.begin(), _runningMacros.end(), name)) {
        throw std::runtime_error("The macro " + name + " runs itself!");
    }
    _runningMacros.push_back(name);
    try {
        std::string result = ParseCommand(line);
        _runningMacros.pop_back();
        return result;
    } catch (...) {
        // The name has to go on failure too, or the macro would count as running from then on and
        // refuse every later call.
        _runningMacros.pop_back();
        throw;
    }
}

}  // namespace Ostrand::Console

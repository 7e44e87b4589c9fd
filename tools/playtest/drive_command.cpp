/*
 * Turns lines of text into calls on a Driver and writes one line of JSON back for each. Drive
 * reads a line and hands it to Answer, which deals with the two queries itself and passes other
 * verbs on to Act. A command that fails throws, from Refuse or from the driver, and Drive turns
 * the exception into an error answer and goes on to the next line.
 */
#include "playtest/drive_command.h"

#include <istream>
#include <nlohmann/json.hpp>

#include "app/game_probe.h"
#include "engine/util/enum_names.h"
#include "engine/util/strings.h"
#include "playtest/driver.h"

const char* const DRIVE_HELP = R"(Commands, one to a line; positions are pixels from the top left:
  step SECONDS       let time pass
  tap X Y            tap there
  click WIDGET       wait for the widget with that text, or that end of a path, and tap it
  drag X Y X2 Y2
  type TEXT
  key NAME           Return, Escape, Tab, Backspace, Delete, Space, Left, Right, Up, Down, Home, End or BackQuote
  resize WxH
  shot FILE.png
  look               the state, the visible widgets, the targets on the map and the errors logged so far
  session            the game's session document)";

namespace {

using Json = nlohmann::ordered_json;

// In seconds. At thirty frames a second, a step this long already runs 2,592,000 frames before its
// answer.
constexpr float LONGEST_STEP = 24 * 3600;

[[noreturn]] void Refuse(const std::string& reason) { throw std::invalid_argument(reason); }

// Throws unless the text holds exactly count numbers, so callers may index the result without a
// check. For a tap, "3 x" fails in the parse and "3 4 5" on the count.
std::vector<float> Numbers(std::string_view text, size_t count, const std::string& usage) {
    std::vector<float> numbers;
    for (const std::string_view word : SplitWords(text)) {
        const std::optional<float> number = ParseFloat(word);
        if (!number) Refuse("Usage: " + usage);
        numbers.push_back(*number);
    }
    if (numbers.size() != count) Refuse("Usage: " + usage);
    return numbers;
}

// Apart from the two aliases, the names are those of the enumerators, so renaming a Key changes
// what the command accepts.
Key KeyNamed(std::string_view name) {
    if (EqualsIgnoringAsciiCase(name, "Enter")) return Key::Return;
    if (name == "`") return Key::BackQuote;
    for (const auto& member : EnumMembers<Key>()) {
        if (EqualsIgnoringAsciiCase(member.name, name)) return member.value;
    }
    Refuse("Unknown key '" + std::string(name) + "'");
}

void Act(Driver& driver, const std::string& verb, const std::string& rest) {
    const std::string argument(Trim(rest));
    if (verb == "step") {
        const float seconds = Numbers(argument, 1, "step SECONDS")[0];
        // Zero is accepted, and still runs one frame in Pilot::Step.
        if (seconds < 0 || seconds > LONGEST_STEP) Refuse("A step lasts from no time to a day");
        driver.Step(seconds);
    } else if (verb == "tap") {
        const std::vector<float> point = Numbers(argument, 2, "tap X Y");
        driver.Tap({point[0], point[1]});
    } else if (verb == "click") {
        if (argument.empty()) Refuse("Usage: click WIDGET");
        driver.TapWidget(argument);
    } else if (verb == "drag") {
        const std::vector<float> points = Numbers(argument, 4, "drag X Y X2 Y2");
        driver.Drag({points[0], points[1]}, {points[2], points[3]});
    } else if (verb == "type") {
        // Takes the untrimmed text, so that spaces at its start and end are typed too.
        driver.Type(rest);
    } else if (verb == "key") {
        driver.Press(KeyNamed(argument));
    } else if (verb == "resize") {
        const std::optional<PixelSize> size = PixelSize::Parse(argument);
        if (!size) Refuse("Usage: resize WxH");
        driver.Resize(*size);
    } else if (verb == "shot") {
        driver.Shot(argument);
    } else {
        Refuse("Unknown command '" + verb + "'");
    }
}

std::string Answer(Driver& driver, std::string_view line) {
    const size_t space = line.find(' ');
    // Without a space, find gives npos and the whole line is the verb.
    const std::string verb(line.substr(0, space));
    if (verb == "look") return driver.Look().ToJson(driver.errors());
    if (verb == "session") {
        const std::string document = CurrentSessionDocument();
        if (document.empty()) Refuse("This scene has no game");
        // Parsing and dumping again puts the document on a single line, as an answer must be; the
        // ordered type keeps its keys in their order.
        return Json::parse(document).dump();
    }
    // npos + 1 wraps round to 0, which would pass the verb as its own argument, hence the test.
    Act(driver, verb, std::string(space == line.npos ? "" : line.substr(space + 1)));
    return Json{{"ok", true}}.dump();
}

}  // namespace

void Drive(Driver& driver, std::istream& commands, std::ostream& answers) {
    // Skipping white space first also skips blank lines, which therefore get no answer.
    for (std::string line; std::getline(commands >> std::ws, line);) {
        if (line.ends_with('\r')) line.pop_back();
        try {
            // The flush in endl lets a caller wait for each answer before it sends the next
            // command.
            answers << Answer(driver, line) << std::endl;
        } catch (const std::exception& error) {
            const Json failure{{"ok", false}, {"error", error.what()}};
            // The message may quote bytes that are not UTF-8. By default dump would throw on them,
            // out of this handler and out of the loop.
            answers << failure.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        }
    }
}

/*
 * Connects the console's controls, keys and log capture to a CommandParserUtility. A line goes
 * from the input field through SubmitCommand and ExecuteCommand to the parser, and its result
 * comes back through AddMessage, which captured log messages use as well. OnCreate has to run
 * first, as it builds the command table that other components fill when they start. `_currentNode`
 * holds the place in the history while the user steps through it.
 */
#include "framework/console/command_console.h"

#include "engine/data/fields.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/util/time.h"
#include "engine/util/utf8.h"
#include "framework/console/fps_histogram.h"

namespace Ostrand::Console {
namespace {

constexpr double DOUBLE_TAP_SECONDS = 0.25;

}  // namespace

void CommandConsole::Describe(Fields& fields) {
    // The methods below use these handles without a null check, so a layout has to supply them
    // all. The settings further down have defaults in the header.
    fields.Require("console", _console);
    fields.Require("scrollRect", _scrollRect);
    fields.Require("results", _results);
    fields.Require("line", _line);
    fields.Require("inputField", _inputField);
    fields.Require("submitButton", _submitButton);
    fields.Require("toggleButton", _toggleButton);
    fields.Require("clearButton", _clearButton);
    fields.Require("logsToggle", _logsToggle);
    fields.Require("warningsToggle", _warningsToggle);
    fields.Require("errorsToggle", _errorsToggle);
    fields.Require("fpsToggle", _fpsToggle);
    fields.Require("fpsHistogram", _fpsHistogram);
    fields("commandHistory", _commandHistory);
    fields("toggleKey", _toggleKey);
    fields("printLogs", _printLogs);
    fields("printWarnings", _printWarnings);
    fields("printErrors", _printErrors);
    fields("enableFps", _enableFps);
    fields("doubleTapToggle", _doubleTapToggle);
}

void CommandConsole::OnCreate() {
    // Leaves before anything is bound, so no log handler remains. `_commands` stays empty as well,
    // and commands() on such a console throws.
    if (!Application::deployment().keepDebugConsole) return node().DestroyImmediate();

    // Built only now, because the history length comes from the fields. The `true` makes command
    // names ignore case: HELP runs help.
    _commands.emplace(_commandHistory, true);
    Log::onMessage.Add(this, &CommandConsole::HandleOnLog);
    _submitButton->onClick.Add(this, &CommandConsole::SubmitCommand);
    _toggleButton->onClick.Add(this, &CommandConsole::HandleToggleClick);
    _clearButton->onClick.Add(this, &CommandConsole::HandleOnClearClick);
    BindSwitch(*_logsToggle, _printLogs);
    BindSwitch(*_warningsToggle, _printWarnings);
    BindSwitch(*_errorsToggle, _printErrors);
    BindSwitch(*_fpsToggle, _enableFps);
    // Second handler on this toggle: BindSwitch's stores the setting, this one shows or hides the
    // histogram.
    _fpsToggle->onValueChanged.Add(this, &CommandConsole::HandleOnFpsToggled);
}

// The handler keeps a reference to `setting`, so pass only something that lives as long as the
// console, such as its members.
void CommandConsole::BindSwitch(Toggle& toggle, bool& setting) {
    toggle.SetIsOnWithoutNotify(setting);
    toggle.onValueChanged.Add(this, [&setting](bool value) { setting = value; });
}

void CommandConsole::OnStart() {
    // Hidden directly and not through ToggleConsole, so that onHide is not raised at startup.
    _console->SetActive(false);
    // BindSwitch set the toggle without notifying, so the histogram's first state has to be
    // applied by hand.
    HandleOnFpsToggled(_enableFps);
}

void CommandConsole::OnUpdate() {
    if (Input::KeyWentDown(_toggleKey)) ToggleConsole();
    // The toggle key works while the console is hidden; the keys below only while it shows.
    if (!_console->activeSelf()) return;

    if (Input::KeyWentDown(Key::Return)) {
        SubmitCommand();
    } else if (Input::KeyWentDown(Key::Up)) {
        PreviousCommand();
    } else if (Input::KeyWentDown(Key::Down)) {
        NextCommand();
    } else if (Input::KeyWentDown(Key::Tab)) {
        AutoCompleteCommand();
    }
}

void CommandConsole::ExecuteCommand(std::string_view rawCommand) {
    if (Trim(rawCommand).empty()) return;
    // Masked before the run, since the command may change the table that says which arguments are
    // secret. Result and error both show this echo, never the raw line.
    const std::string echo = commands().Masked(rawCommand);
    try {
        AddMessage(">" + echo + "\n" + commands().ParseCommand(rawCommand));
    } catch (const std::exception& error) {
        const std::string report = fmt::format("{}\n  in: {}", error.what(), echo);
        AddMessage("Error: " + report);
        Log::Error("{}", report);
    }
}

void CommandConsole::AddMessage(std::string_view text) {
    // Runs at least once, so an empty text still gives one line. A text of 35,000 characters
    // becomes three: 16,000, 16,000 and 3,000.
    do {
        const std::string_view piece = Utf8::Prefix(text, MAX_TEXT_CHARS);
        _line->Instantiate<Label>(_results).SetText(std::string(piece));
        text.remove_prefix(piece.size());
    } while (!text.empty());
    ScrollNextFrame(true);
}

void CommandConsole::ToggleConsole() {
    if (_console->activeSelf()) {
        _inputField->Blur();
        _inputField->SetText("");
        _console->SetActive(false);
        onHide.Raise();
    } else {
        ScrollNextFrame(true);
        // Activated before the focus is set; the events come last in both branches, so their
        // handlers find the console in its new state.
        _console->SetActive(true);
        _inputField->Focus();
        onShow.Raise();
    }
}

void CommandConsole::SubmitCommand() {
    const std::string line = _inputField->text();
    ShowInput("");
    // The run puts a line at the front of the history, which shifts the others, so the old place
    // would point at a different line.
    _currentNode.reset();
    ExecuteCommand(line);
}

void CommandConsole::PreviousCommand() {
    // With no place yet this starts at 0, the newest line. At the oldest, such as place 2 of 3
    // lines, it stays where it is.
    const size_t older = _currentNode ? *_currentNode + 1 : 0;
    if (older >= commands().history.size()) return;
    _currentNode = older;
    ShowInput(commands().history[older]);
}

void CommandConsole::NextCommand() {
    if (!_currentNode) return;
    // From place 1 to 0, and from 0 to no place at all, which empties the input.
    _currentNode = *_currentNode > 0 ? std::optional(*_currentNode - 1) : std::nullopt;
    ShowInput(_currentNode ? commands().history.at(*_currentNode) : "");
}

void CommandConsole::AutoCompleteCommand() {
    const std::string start = _inputField->text();
    const std::vector<std::string> names =
        start.empty() ? std::vector<std::string>() : commands().FindCommandsStartWith(start);
    ShowInput(names.size() == 1 ? names[0] : start);  // Also takes back the focus that Tab may have moved.
    if (names.size() < 2) return;

    std::string message = "Matching commands:";
    for (const std::string& name : names) message += "\n" + name;
    AddMessage(message);
}

void CommandConsole::ShowInput(std::string_view text) {
    _inputField->SetText(text);
    if (_console->activeSelf()) _inputField->Focus();
    _inputField->MoveCaretToEnd();
}

void CommandConsole::HandleToggleClick() {
    // Stores this click and yields the one before in a single step. With double tap on, clicks at
    // 10.0 and 10.2 seconds toggle, as 0.2 is below 0.25; 10.0 and 10.3 do not, nor does the very
    // first click.
    const std::optional<double> previous = std::exchange(_lastToggleTime, Time::unscaledTime());
    if (!_doubleTapToggle || (previous && Time::unscaledTime() - *previous < DOUBLE_TAP_SECONDS)) ToggleConsole();
}

void CommandConsole::HandleOnClearClick() {
    for (Node* line : _results->children()) line->Destroy();
    ScrollNextFrame(false);
}

void CommandConsole::HandleOnFpsToggled(bool value) { _fpsHistogram->node().SetActive(value); }

void CommandConsole::HandleOnLog(LogKind type, const std::string& logString) {
    // Kinds other than Info and Warning follow the errors switch.
    const bool wanted = type == LogKind::Info ? _printLogs : type == LogKind::Warning ? _printWarnings : _printErrors;
    // Asks about this component's node and not `_console`, so messages are also gathered while the
    // console is hidden.
    if (!wanted || !node().activeInHierarchy()) return;
    const DateTime::Calendar now = Application::localNow().calendar();
    AddMessage(fmt::format("[{}:{}:{}] {}: {}", now.hour, now.minute, now.second,
                           type == LogKind::Info ? "Log" : EnumName(type), logString));
}

void CommandConsole::ScrollNextFrame(bool toBottom) {
    // A new request replaces the one still waiting, so a burst of messages scrolls once and the
    // last call decides. Position 0 is the bottom and 1 the top; content that fits the view has no
    // range and stays at the top.
    _scrolling.Replace(this, After(0, [this, toBottom] {
                           _scrollRect->SetVerticalNormalizedPosition(toBottom && _scrollRect->range() > 0 ? 0 : 1);
                       }));
}

}  // namespace Ostrand::Console

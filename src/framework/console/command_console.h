/// The developer's console: an input line with history and completion, its output, and the captured log.
/// Unless the deployment keeps it, it destroys its whole node when it is created.
#pragma once

#include <optional>

#include "engine/data/template.h"
#include "engine/platform/input.h"
#include "engine/util/log.h"
#include "framework/console/command_parser_utility.h"

class Button;
class InputField;
class ScrollView;
class Toggle;

namespace Ostrand::Util {
class FPSHistogram;
}

namespace Ostrand::Console {

class CommandConsole : public Component {
public:
    /// A longer message becomes several lines.
    static constexpr size_t MAX_TEXT_CHARS = 16000;

    Event<> onShow;
    Event<> onHide;

    /// Components beside the console register their commands here when they start.
    CommandParserUtility& commands() { return _commands.value(); }

    /// Runs a line and prints its result, or its error.
    void ExecuteCommand(std::string_view rawCommand);
    void AddMessage(std::string_view text);

    void ToggleConsole();
    void SubmitCommand();
    void PreviousCommand();
    void NextCommand();
    void AutoCompleteCommand();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void HandleToggleClick();
    void HandleOnClearClick();
    void HandleOnFpsToggled(bool value);
    void HandleOnLog(LogKind type, const std::string& logString);

    void BindSwitch(Toggle& toggle, bool& setting);
    void ShowInput(std::string_view text);
    void ScrollNextFrame(bool toBottom);

    Handle<Node> _console;
    Handle<ScrollView> _scrollRect;
    Handle<Node> _results;
    TemplatePtr _line;
    Handle<InputField> _inputField;
    Handle<Button> _submitButton, _toggleButton, _clearButton;
    Handle<Toggle> _logsToggle, _warningsToggle, _errorsToggle, _fpsToggle;
    Handle<Util::FPSHistogram> _fpsHistogram;
    int _commandHistory = 100;
    Key _toggleKey = Key::BackQuote;
    bool _printLogs = false;
    bool _printWarnings = false;
    bool _printErrors = false;
    bool _enableFps = false;
    bool _doubleTapToggle = false;

    std::optional<CommandParserUtility> _commands;
    std::optional<size_t> _currentNode;  ///< The place in the history that the input line shows.
    std::optional<double> _lastToggleTime;
    RoutineHandle _scrolling;
};

}  // namespace Ostrand::Console

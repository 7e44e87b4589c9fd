/*
 * Connects buttons, front-end events and a console command to the panels and nodes of a scene.
 */
#include "frontend/scene_wiring.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/console/command_console.h"
#include "frontend/frontend.h"
#include "frontend/panels/ui_directory.h"

using Varnel::UIDirectory;
using Varnel::UIRoot;

void OpenPanelButton::Describe(Fields& fields) { fields.Require("panel", _panel); }

void OpenPanelButton::OnCreate() {
    // The panel is looked up at the click and not here, so it may register after this button is
    // created. An identifier still unknown by then makes Get throw.
    Handle<Button>(GetComponent<Button>())->onClick.Add(this, [this] { UIDirectory::Instance->Get(_panel).Open(); });
}

void FrontendNotices::Describe(Fields& fields) {
    fields.Require("frontend", _frontend);
    fields.Require("newGame", _newGame);
    fields.Require("continueGame", _continueGame);
}

void FrontendNotices::OnCreate() {
    _frontend->OnNewGame.Add(this, [this] { _newGame->SetActive(true); });
    _frontend->OnContinueGame.Add(this, [this] { _continueGame->SetActive(true); });
}

void PanelCommands::OnStart() {
    const Handle<Ostrand::Console::CommandConsole> console = GetComponent<Ostrand::Console::CommandConsole>();
    console->commands().SetCommand("open", "open [id]: Opens a panel.", [](const std::vector<std::string>& arguments) {
        if (arguments.size() != 1) return "Command requires 1 parameter!";
        UIRoot& panel = UIDirectory::Instance->Get(arguments[0]);
        panel.Open();
        // Open can leave a panel closed, as LoginWeb does without a connection, so the reply reads
        // the state afterwards. A panel that was open already also answers that it is open.
        return panel.IsOpen() ? "The panel is open." : "The panel did not open.";
    });
}

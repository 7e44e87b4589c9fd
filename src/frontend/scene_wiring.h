/// What the library leaves to a scene: the small components with which the Publisher scenes connect its parts.
#pragma once

#include "engine/scene/component.h"

class Frontend;

/// Beside a Button: opens the panel of that identifier.
class OpenPanelButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::string _panel;
};

/// Stands where a game would: shows a notice of how the front end ended.
class FrontendNotices : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Frontend> _frontend;
    Handle<Node> _newGame;
    Handle<Node> _continueGame;
};

/// Beside the debug console: `open <id>` reaches the panels that only a game would open.
class PanelCommands : public Component {
    void OnStart() override;
};

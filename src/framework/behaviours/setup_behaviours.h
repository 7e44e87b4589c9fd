/// Components that do one small thing to a layout when it comes to life.
#pragma once

#include "engine/scene/component.h"

class Button;

/// Clears out children that are there only to show how the layout will look.
class DeleteChildren : public Component {
private:
    void OnCreate() override;
};

/// Switches on the parts meant for phones and tablets. Every edition can be played by touch, so all have them.
class EnableIfMobile : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    std::vector<Handle<Node>> _targets;
};

namespace Utils {

/// Takes away a button's hover look, and leaves its other looks.
class RemoveButtonHighlight : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Button> _button;  ///< By default the one on this node.
};

}  // namespace Utils

namespace Ostrand::Util {

/// Switches its node, or what is below it, on or off at creation.
class ActivateOnAwake : public Component {
public:
    enum class Mode { Both, Self, Children };

    /// Leaves alone any subtree that has an ActivateOnAwake of its own; `ignoreScript` exempts the root from that.
    static void SetActiveRecursively(Node& rootObject, bool active, bool ignoreScript);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Mode _mode = Mode::Both;
    bool _active = true;
};

}  // namespace Ostrand::Util

/// One edition's title picture and its four buttons.
#pragma once

#include "engine/scene/component.h"

class Animator;
class Button;

class VersionedTitleScreen : public Component {
public:
    const std::string& versionCode() const { return _versionCode; }
    /// Has the flag "On", and a listener "Off" on the state that follows the exit.
    Animator& cinematicAnimator() const;
    Button& newGameButton() const;
    Button& continueButton() const;
    Button& creditsButton() const;
    Button& changeVersionButton() const;

    void Describe(Fields& fields) override;

private:
    std::string _versionCode = "AMB";
    Handle<Animator> _cinematicAnimator;
    Handle<Button> _newGameButton;
    Handle<Button> _continueButton;
    Handle<Button> _creditsButton;
    Handle<Button> _changeVersionButton;
};

/*
 * Gives TitleView the animator and buttons of one edition by reference, once Describe has bound
 * them.
 */
#include "game_views/title/versioned_title_screen.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"

// These accessors dereference their handles without a check, so call them only after the fields
// are bound.
Animator& VersionedTitleScreen::cinematicAnimator() const { return *_cinematicAnimator; }
Button& VersionedTitleScreen::newGameButton() const { return *_newGameButton; }
Button& VersionedTitleScreen::continueButton() const { return *_continueButton; }
Button& VersionedTitleScreen::creditsButton() const { return *_creditsButton; }
Button& VersionedTitleScreen::changeVersionButton() const { return *_changeVersionButton; }

void VersionedTitleScreen::Describe(Fields& fields) {
    // TitleView::ChooseTitleScreen compares this code exactly with the game's version code, so
    // case matters too.
    fields("versionCode", _versionCode);
    fields.Require("cinematicAnimator", _cinematicAnimator);
    fields.Require("newGameButton", _newGameButton);
    fields.Require("continueButton", _continueButton);
    fields.Require("creditsButton", _creditsButton);
    fields.Require("changeVersionButton", _changeVersionButton);
}

/*
 * Fills a panel from a resident's request and turns taps on its buttons into events for its owner.
 * Accepting shrinks the panel to a tab, while rejecting or waiting starts a closing animation;
 * when the animator then reaches BaseOff, Hide switches the node off and raises onHide. The flags
 * _isMinimized and _isClosing decide which taps count, and Hide resets both for the next Show.
 */
#include "game_views/request/request.h"

#include "engine/data/fields.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "framework/behaviours/state_listener.h"
#include "framework/localization/localized_text.h"
#include "game/game.h"
#include "game_views/common/description_cut.h"
#include "game_views/common/errand_labels.h"
#include "game_views/common/figure_mount.h"
#include "game_views/common/full_text_page.h"
#include "game_views/request/decision_support_ui.h"
#include "game_views/voiceover/vo_widget.h"
#include "map/residents/resident.h"

namespace {

constexpr DescriptionBudget BUDGET{.wide = 260, .medium = 215, .narrow = 135};

}  // namespace

void Request::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("buttonAccept", _buttonAccept);
    fields.Require("buttonReject", _buttonReject);
    fields.Require("buttonWait", _buttonWait);
    fields.Require("buttonMaximize", _buttonMaximize);
    fields.Require("textHeader", _textHeader);
    fields.Require("textMaximize", _textMaximize);
    fields.Require("textContent", _textContent);
    fields.Require("textContentFullsize", _textContentFullsize);
    fields.Require("fullsizeVOWidget", _fullsizeVOWidget);
    fields.Require("fullTextPage", _fullTextPage);
    fields.Require("textCost", _textCost);
    fields.Require("uiActorMount", _uiActorMount);
    fields.Require("impactIcons", _impactIcons);
    fields.Require("decisionSupportUI", _decisionSupportUI);
}

void Request::OnStart() {
    _buttonAccept->onClick.Add(this, [this] { Answer(&Request::Minimize, onAcceptRequest); });
    _buttonReject->onClick.Add(this, [this] { Answer(&Request::Close, onRejectRequest); });
    _buttonWait->onClick.Add(this, [this] { Answer(&Request::Close, onWait); });
    for (Button* button : _buttonMaximize) {
        button->onClick.Add(this, [this] {
            // Nothing is enlarged here: the owner hears the event, and the panel leaves its tab
            // form when Show is called.
            if (_isMinimized) onMaximize.Raise();
        });
    }
    _textContent->OnRefresh.Add(this, &Request::UpdateDescription);
    _textCost->OnRefresh.Add(this, &Request::WriteCost);
    StateListener::Require(*_animator, "BaseOff").onStateEnter.Add(this, &Request::Hide);
}

void Request::OnUpdate() {
    // The cut depends on the screen, so after a resize the description has to be cut again.
    if (std::exchange(_lastResolution, Screen::size()) != Screen::size()) UpdateDescription();
}

UIActor& Request::figure() const { return _uiActorMount->figure(); }

void Request::Show(const Resident& resident) {
    const ContentRequest* request = Game::instance->content.GetRequest(resident.requestId().value_or(""));
    // Thrown before any member changes, so a failed call leaves the panel as it was.
    if (!request) throw std::invalid_argument("[Request] The resident has no request to show");
    // Compared by record, so showing the same request again refills the panel without replaying
    // the voice.
    const bool isNew = std::exchange(_request, request) != request;
    // Set before the cost label refreshes, because WriteCost reads it.
    _cost = resident.requestCost();

    node().SetActive(true);
    _isMinimized = false;
    _animator->SetBool("Minimized", false);
    SoundManager::PlaySFX("popuptask");
    _uiActorMount->DressAs(resident);

    _textHeader->SetKey(request->titleKey);
    _textMaximize->SetKey(request->titleKey);
    _textContent->SetKey(request->descriptionKey);
    _textContentFullsize->SetKey(request->descriptionKey);
    _fullTextPage->Close();
    _fullsizeVOWidget->SetKeySuffix(Game::instance->ParseVOTextForSuffix(request->descriptionKey));
    if (isNew) _fullsizeVOWidget->Play();
    _textCost->Refresh();
    ShowImpact(_impactIcons, request->impact);
}

void Request::Hide() {
    // An open guide that vanished would leave the clock stopped for good.
    _decisionSupportUI->Close();
    node().SetActive(false);
    // Show does not clear _isClosing, so without this the next request could not be answered.
    _isMinimized = _isClosing = false;
    _uiActorMount->Undress();
    // Raised last: the owner's handler checks whether the node is still active before it calls
    // Hide, which keeps the two from calling each other in circles.
    onHide.Raise();
}

void Request::Close() {
    _isClosing = true;
    _animator->SetBool("On", false);
}

void Request::Minimize() {
    _isMinimized = true;
    _animator->SetBool("Minimized", true);
    figure().animator().SetSpeed(0);
}

void Request::Answer(void (Request::*leave)(), const Event<>& answer) {
    // After Accept the panel is minimized, so a Reject tapped straight after is dropped.
    if (_isMinimized || _isClosing) return;
    (this->*leave)();
    // The panel leaves first, so listeners already find isMinimized or isClosing up to date.
    answer.Raise();
}

void Request::EnableMaximize() {
    for (Button* button : _buttonMaximize) button->SetInteractable(true);
}

void Request::DisableMaximize() {
    for (Button* button : _buttonMaximize) button->SetInteractable(false);
}

int Request::GetMaxRequestLength() { return BUDGET.ForScreen(); }

void Request::UpdateDescription() {
    if (!_request) return;
    // The outcome of the cut decides whether the full-text page is offered.
    _fullTextPage->SetOffered(ShowCutDescription(*_textContent, _request->descriptionKey, GetMaxRequestLength()));
}

void Request::WriteCost() { _textCost->GetTextComponent().SetText(RequestCostText(_cost)); }

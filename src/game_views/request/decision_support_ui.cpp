/*
 * Opens and closes a guide panel and fills it with the duties of the department whose building was
 * inspected last. A tap on the guide's button reaches Open or Close, which flip the animators and
 * tell the state map. Building taps arrive from the map and store the service that WriteDuties
 * turns into text. The hint is static state shared by the guides, so Open drops it when it was
 * asked for another request or crisis.
 */
#include "game_views/request/decision_support_ui.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/util/time.h"
#include "framework/audio/sound_manager.h"
#include "framework/glossary/glossary_manager.h"
#include "framework/glossary/glossed_text.h"
#include "framework/localization/localized_text.h"
#include "framework/toolkit/timer.h"
#include "game/game.h"
#include "game_views/common/errand_labels.h"
#include "map/buildings/building.h"
#include "map/map.h"
#include "map/residents/resident.h"

namespace {

/// For a trigger that flips between two states: fired twice before the animator has moved, it must flip nothing.
void Flip(Animator& animator, std::string_view trigger) {
    // A trigger reads as true while it is pending, so a second call takes it back; setting it
    // again would still leave one flip to come.
    animator.GetBool(trigger) ? animator.ResetTrigger(trigger) : animator.SetTrigger(trigger);
}

}  // namespace

void DecisionSupportUI::Describe(Fields& fields) {
    fields.Require("departmentGuideButton", _departmentGuideButton);
    fields.Require("hintButton", _hintButton);
    fields.Require("selectADepartmentMessage", _selectADepartmentMessage);
    fields.Require("departmentNameText", _departmentNameText);
    fields.Require("departmentBulletsText", _departmentBulletsText);
    fields.Require("departmentIconBackground", _departmentIconBackground);
    fields.Require("departmentIconImage", _departmentIconImage);
    fields.Require("linkStyle", _linkStyle);
    fields.Require("infoPanelAnimator", _infoPanelAnimator);
    fields("infoPanelOpenTriggerName", _infoPanelOpenTriggerName);
    fields.Require("guideAnimator", _guideAnimator);
    fields("guideOpenTriggerName", _guideOpenTriggerName);
    fields("guideCalloutBoolName", _guideCalloutBoolName);
    fields("animationMaxOnOffTime", _animationMaxOnOffTime);
}

// The map outlives the guide, but these subscriptions do not: they end when the game's views are unloaded.
void DecisionSupportUI::OnStart() {
    _departmentGuideButton->onClick.Add(this, &DecisionSupportUI::HandleGuideClick);
    _hintButton->onClick.Add(this, &DecisionSupportUI::HandleHintClick);
    _departmentBulletsText->OnRefresh.Add(this, &DecisionSupportUI::WriteDuties);
    Map& map = Game::instance->map();
    map.onBuildingInspect.Add(this, &DecisionSupportUI::HandleBuildingSelected);
    map.onTalkToResident.Add(this, [this] { _guideAnimator->SetBool(_guideCalloutBoolName, false); });
    Game::instance->onExitToTitle.Add(this, &DecisionSupportUI::ForgetHint);
}

void DecisionSupportUI::HandleGuideClick() {
    // With the default of 0.8, a tap at 10.0 s makes one at 10.5 s count for nothing, while one at
    // 11.0 s gets through. The first tap has no earlier time to wait for.
    if (_timeOfLastStateChange && Time::time() < *_timeOfLastStateChange + _animationMaxOnOffTime) return;
    // While the timer is inactive a shut guide cannot be opened: the tap falls to Close, which
    // does nothing for it. An open guide takes the Close branch whatever the timer says.
    !_isOpen&& Game::instance->stateMap().timer().active ? Open() : Close();
    _timeOfLastStateChange = Time::time();
}

void DecisionSupportUI::Open() {
    // The exchange lets one call through per change. The animators are flipped rather than told a
    // state, so a repeated Open would otherwise shut the panel.
    if (std::exchange(_isOpen, true)) return;
    AnimateOpenOrClose();
    Game::instance->stateMap().HandleDecisionSupportOpen();
    ShowDepartment(false);
    StopCallout();
    ResetHintForNewErrand();
}

void DecisionSupportUI::Close() {
    if (!std::exchange(_isOpen, false)) return;
    AnimateOpenOrClose();
    Game::instance->stateMap().HandleDecisionSupportClose();
}

void DecisionSupportUI::AnimateOpenOrClose() {
    Flip(*_infoPanelAnimator, _infoPanelOpenTriggerName);
    Flip(*_guideAnimator, _guideOpenTriggerName);
}

void DecisionSupportUI::ForgetHint() {
    lastOpenedRequestId.clear();
    lastOpenedCrisisType.reset();
    hintMode = false;
}

void DecisionSupportUI::ResetHintForNewErrand() {
    if (const ContentRequest* request = Game::instance->followerRequest()) {
        // Asking for a hint on request A, closing the guide and opening it again for A keeps the
        // hint; opening it for request B clears it.
        if (std::exchange(lastOpenedRequestId, request->id) != request->id) hintMode = false;
        return;
    }
    const std::optional<CrisisType> crisis = Game::instance->session.crisis;
    // Without a crisis there is nothing that a hint could belong to, so it is cleared even though
    // two empty values compare equal.
    if (std::exchange(lastOpenedCrisisType, crisis) != crisis || !crisis) hintMode = false;
}

void DecisionSupportUI::Callout() {
    // The flag outlasts the animator's bool: talking to a resident clears the bool alone, and
    // OnEnable uses the flag to start the shaking again.
    _shouldShakeOnEnable = true;
    _guideAnimator->SetBool(_guideCalloutBoolName, true);
}

void DecisionSupportUI::StopCallout() {
    _shouldShakeOnEnable = false;
    _guideAnimator->SetBool(_guideCalloutBoolName, false);
}

void DecisionSupportUI::ResumeCallout() {
    if (_shouldShakeOnEnable) Callout();
}

void DecisionSupportUI::HandleBuildingSelected(Building& building) {
    // Stored before the keys are set, since WriteDuties reads it when the bullets label refreshes.
    // If no service is found, the message comes back in place of the details.
    _activeService = Game::instance->content.GetService(building.service());
    ShowDepartment(_activeService != nullptr);
    if (!_activeService) return;
    // Every guide hears the tap, and one click is enough.
    if (_isOpen) SoundManager::PlaySFX("click");
    _departmentNameText->SetKey(_activeService->deptNameKey);
    _departmentBulletsText->SetKey(_activeService->bulletsKey);
    _departmentIconImage->SetSprite(_activeService->serviceIcon);
}

void DecisionSupportUI::ShowDepartment(bool isShown) {
    _selectADepartmentMessage->SetActive(!isShown);
    _departmentNameText->node().SetActive(isShown);
    _departmentBulletsText->node().SetActive(isShown);
    _departmentIconBackground->node().SetActive(isShown);
    _departmentIconImage->node().SetActive(isShown);
    // Once hintMode is on, the button stays disabled even when another department is tapped,
    // because the hint already applies to that one too.
    _hintButton->SetInteractable(isShown && !hintMode);
}

void DecisionSupportUI::HandleHintClick() {
    hintMode = true;
    _hintButton->SetInteractable(false);
    _departmentBulletsText->Refresh();
}

void DecisionSupportUI::WriteDuties() {
    if (!_activeService) return;
    const Game& game = *Game::instance;
    Label& label = _departmentBulletsText->GetTextComponent();
    const Color standard = GlossaryManager::Instance->LinksEnabled() ? _linkStyle->color : label.color();
    const ContentRequest* request = game.followerRequest();
    const ContentCrisis* crisis = game.runningCrisis();

    // A hint's links stay unstyled, since their colour would stand out from a greyed duty.
    if (hintMode && request) {
        label.SetText(DutyList(_activeService->GetBulletStringHint(*request, standard)));
    } else if (hintMode && crisis) {
        label.SetText(DutyList(_activeService->GetBulletStringHint(*crisis, standard)));
    } else {
        WriteGlossed(*_departmentBulletsText, DutyList(_activeService->GetBulletString()));
    }
}

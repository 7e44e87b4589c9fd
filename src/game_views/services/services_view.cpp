/*
 * Stages a visit to a department, with or without a request or crisis to hand over. The Show
 * overloads go through Enter, which clears the last visit; at most one of _request and _crisis is
 * set afterwards. Assigning drops RequestOn, and once the animator enters RequestOff the hand-over
 * is judged and an outcome event raised. Leaving drops On, and BaseOff then runs Hide. Both
 * endings therefore depend on the animator reaching those states.
 */
#include "game_views/services/services_view.h"

#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/util/log.h"
#include "framework/audio/sound_manager.h"
#include "framework/behaviours/state_listener.h"
#include "framework/localization/language_manager.h"
#include "framework/localization/localized_text.h"
#include "framework/toolkit/util.h"
#include "framework/views/view_manager.h"
#include "game/game.h"
#include "game_views/common/errand_labels.h"
#include "game_views/common/figure_mount.h"
#include "game_views/common/npc_portrait.h"
#include "game_views/help/help_view.h"
#include "game_views/hud/hud_view.h"
#include "game_views/services/department_room.h"
#include "game_views/voiceover/vo_widget.h"
#include "map/actors/player.h"
#include "map/map.h"
#include "map/residents/resident.h"

namespace {

/// A crisis shows every icon that the layout has.
constexpr size_t REQUEST_IMPACT_ICONS = 3;

}  // namespace

void ServicesView::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("buttonLeave", _buttonLeave);
    fields.Require("buttonAssign", _buttonAssign);
    fields.Require("room", _room);
    fields.Require("mountPlayer", _mountPlayer);
    fields.Require("mountResident", _mountResident);
    fields.Require("mountNpcPortrait", _mountNpcPortrait);
    fields.Require("prefabNpcPortrait", _prefabNpcPortrait);
    fields.Require("textHeader", _textHeader);
    fields.Require("textDescription", _textDescription);
    fields.Require("textContent", _textContent);
    fields.Require("deptHeadVoWidget", _deptHeadVoWidget);
    fields.Require("requestColor", _requestColor);
    fields.Require("crisisColor", _crisisColor);
    fields.Require("headerBackground", _headerBackground);
    fields.Require("crisisIndicator", _crisisIndicator);
    fields.Require("impactIcons", _impactIcons);
    fields.Require("textRequestCost", _textRequestCost);
    fields.Require("textRequestHeader", _textRequestHeader);
    fields.Require("textRequestDescription", _textRequestDescription);
    fields.Require("requestDescriptionVoWidget", _requestDescriptionVoWidget);
}

void ServicesView::OnStart() {
    _npcPortrait = &Utils::Util::Mount<NpcPortrait>(*_prefabNpcPortrait, *_mountNpcPortrait);
    _buttonLeave->onClick.Add(this, &ServicesView::HandleLeaveClick);
    _buttonAssign->onClick.Add(this, &ServicesView::HandleAssignClick);
    _textDescription->OnRefresh.Add(this, &ServicesView::WriteDuties);
    _textRequestCost->OnRefresh.Add(this, &ServicesView::WriteCost);
    StateListener::Require(*_animator, "RequestOff").onStateEnter.Add(this, &ServicesView::HandleRequestOff);
    StateListener::Require(*_animator, "BaseOff").onStateEnter.Add(this, &ServicesView::Hide);
}

void ServicesView::Show(ServiceType service) {
    if (Enter(service)) SayCommon("Department_NoRequest");
}

void ServicesView::Show(ServiceType service, const ContentCrisis& crisis) {
    if (!Enter(service)) return;
    // Set before ShowErrand, which uses it to switch on the extra impact icons, and before
    // WriteCost, which picks the cost format by it.
    _crisis = &crisis;
    _crisisIndicator->SetActive(true);
    ShowErrand(crisis.titleKey, crisis.descriptionKey, crisis.cost, _crisisColor);
    ShowImpact(_impactIcons, static_cast<int>(_impactIcons.size()));
    SayCommon("Department_Crisis_Greeting");
}

void ServicesView::Show(ServiceType service, Resident& resident) {
    const ContentRequest* request = Game::instance->content.GetRequest(resident.requestId().value_or(""));
    // Decided before Enter, so that falling back to a plain visit enters once.
    if (!request) return Show(service);
    if (!Enter(service)) return;
    _request = request;
    _animator->SetBool("NPCShadow", true);
    _mountResident->DressAs(resident);
    ShowErrand(request->titleKey, request->descriptionKey, resident.requestCost(), _requestColor);
    ShowImpact(_impactIcons, request->impact);
    SayOwn("Department_Greeting");
}

// Returns false if there is no such department, and the visit is then already on its way out.
// Callers must stop at that point, because SayOwn and the judging methods read _service without a
// null test.
bool ServicesView::Enter(ServiceType service) {
    BaseView::Show();
    _request = nullptr;
    _crisis = nullptr;
    _service = Game::instance->content.GetService(service);
    _crisisIndicator->SetActive(false);
    _animator->SetBool("NPCShadow", false);
    _animator->SetBool("RequestOn", false);
    // The last visit may have left both buttons disabled.
    _buttonLeave->SetInteractable(true);
    _buttonAssign->SetInteractable(true);
    _npcPortrait->SetService(service);
    React(SpeechType::Normal);
    if (!_service) {
        // Whoever waits for the visit to end still hears that it has.
        Log::Error("[ServicesView] This edition has no department {}", EnumName(service));
        HandleLeaveClick();
        return false;
    }

    _room->Furnish(*_service);
    _textHeader->SetKey(_service->deptNameKey);
    _textDescription->SetKey(_service->bulletsKey);
    _mountResident->Undress();
    _mountPlayer->DressAs(Game::instance->map().player());
    // Help may have hidden the sprites when the last visit ended, and Hide drops the subscription
    // that would have shown them again.
    SetFiguresVisible(true);
    if (auto* help = ViewManager::instance->GetView<HelpView>()) {
        help->onShow.Add(this, [this] { SetFiguresVisible(false); });
        help->onHide.Add(this, [this] { SetFiguresVisible(true); });
    }
    Game::PlayRandomWoosh();
    return true;
}

void ServicesView::Hide() {
    if (!isShown()) return;
    // Undoes the subscriptions made in Enter, or each new visit would add another pair.
    if (auto* help = ViewManager::instance->GetView<HelpView>()) {
        help->onShow.RemoveAll(this);
        help->onHide.RemoveAll(this);
    }
    _mountPlayer->Undress();
    _mountResident->Undress();
    Game::PlayRandomWoosh();
    BaseView::Hide();
}

void ServicesView::SetFiguresVisible(bool visible) { Utils::Util::ToggleRenderer<SpriteRenderer>(node(), visible); }

void ServicesView::ShowErrand(const LocalizationKey& titleKey, const LocalizationKey& descriptionKey, int cost,
                              Color color) {
    _cost = cost;
    _animator->SetBool("RequestOn", true);
    _headerBackground->SetColor(color);
    _textRequestHeader->SetKey(titleKey);
    // _cost and _crisis must be in place by now, since refreshing runs WriteCost.
    _textRequestCost->Refresh();
    _textRequestDescription->SetKey(descriptionKey);
    _requestDescriptionVoWidget->SetKeySuffix(Game::instance->ParseVOTextForSuffix(descriptionKey));
    // With five icons, those at index 3 and 4 are on for a crisis and off for a request; the first
    // three are left to ShowImpact.
    for (size_t i = REQUEST_IMPACT_ICONS; i < _impactIcons.size(); ++i) _impactIcons[i]->node().SetActive(_crisis);
}

void ServicesView::WriteDuties() {
    if (_service) WriteGlossed(*_textDescription, DutyList(_service->GetBulletString()));
}

void ServicesView::WriteCost() {
    _textRequestCost->GetTextComponent().SetText(_crisis ? Game::ParseCost(_cost, true) : RequestCostText(_cost));
}

void ServicesView::SayCommon(const std::string& key) { Say(key, _npcPortrait->GetNPCVoSuffix()); }

void ServicesView::SayOwn(const std::string& baseKey) {
    // For Department_Greeting and a sharedKeyID of Fire, the edition's own text is tried first; if
    // the current language lacks it, the key becomes Department_Greeting_Fire_Shared. That
    // fallback is used without a lookup, so its text has to exist.
    const std::string stem = baseKey + "_" + _service->sharedKeyID;
    const std::string ofEdition = stem + (Game::IsQuessa() ? "_Quessa" : "_Ambrel");
    Say(LanguageManager::Instance->Current().Contains(ofEdition) ? ofEdition : stem + "_Shared", "");
}

void ServicesView::Say(const std::string& key, std::string voiceSuffix) {
    _textContent->SetKey(key);
    // The suffix goes in before Play, so that the voice matches the new line and not the last one.
    _deptHeadVoWidget->SetKeySuffix(std::move(voiceSuffix));
    _deptHeadVoWidget->Play();
}

void ServicesView::React(SpeechType type) {
    using Expression = NpcPortrait::ExpressionType;
    // ApprovedBad counts as displeasure: the errand is accepted, but the face is the same as for a
    // wrong department.
    const bool isPleased = type == SpeechType::Normal || type == SpeechType::ApprovedGood;
    _animator->SetInteger("SpeechType", static_cast<int>(type));
    _npcPortrait->SetExpression(isPleased ? Expression::Neutral : Expression::Disappointed);
}

void ServicesView::HandleAssignClick() {
    // Off at the first click, so that one visit makes one attempt. A refusal for lack of funds
    // does not switch it on again; Enter does.
    _buttonAssign->SetInteractable(false);
    if (!_request && !_crisis) return;
    // Having exactly the cost is enough: funds of 50 pay for 50, and 49 are refused. Nothing is
    // deducted here.
    if (Game::instance->session.funds < _cost) return RefuseForLackOfFunds();
    // Nobody walks out halfway through the hand-over.
    _buttonLeave->SetInteractable(false);
    _animator->SetBool("RequestOn", false);
}

void ServicesView::RefuseForLackOfFunds() {
    SayCommon("Department_AssignCantAfford");
    _animator->SetTrigger("Change");
    _animator->SetTrigger("CostIndicatorShake");
    if (auto* hud = ViewManager::instance->GetView<HUDView>()) hud->PlayNoMoney();
    SoundManager::PlaySFX("nomoney2");
    // Set directly rather than through React, which would also change SpeechType in the animator.
    _npcPortrait->SetExpression(NpcPortrait::ExpressionType::Disappointed);
}

void ServicesView::HandleRequestOff() {
    // Undoes the lock from HandleAssignClick. In a visit without an errand, neither test below
    // passes and nothing is judged.
    _buttonLeave->SetInteractable(true);
    _animator->SetTrigger("Change");
    if (_request) JudgeRequest(*_request);
    if (_crisis) JudgeCrisis(*_crisis);
}

void ServicesView::JudgeRequest(const ContentRequest& request) {
    // A wrong department is ruled out before popularity counts, and its event carries no cost.
    if (request.service != _service->id) {
        React(SpeechType::WrongDepartment);
        SayCommon("Department_AssignWrongDept");
        return onRequestMismatched.Raise(request);
    }
    // An impact of 0 counts as popular, while -1 still fulfils the request but with the unpopular
    // line.
    const bool isPopular = request.impact >= 0;
    React(isPopular ? SpeechType::ApprovedGood : SpeechType::ApprovedBad);
    isPopular ? SayOwn("Department_AssignPopular") : SayCommon("Department_AssignUnpopular");
    onRequestFulfilled.Raise(request, _cost);
}

void ServicesView::JudgeCrisis(const ContentCrisis& crisis) {
    const bool isOurs = crisis.service == _service->id;
    React(isOurs ? SpeechType::ApprovedGood : SpeechType::WrongDepartment);
    // Unlike a request, a crisis has no unpopular success: the department alone decides the line
    // and the event.
    SayCommon(isOurs ? "Department_Crisis_Success" : "Department_Crisis_Mismatched");
    (isOurs ? onCrisisResolved : onCrisisMismatched).Raise(crisis);
}

void ServicesView::HandleLeaveClick() {
    // Keeps an errand from being assigned while the view closes. Hide follows when the animator
    // enters BaseOff.
    _buttonAssign->SetInteractable(false);
    _animator->SetBool("On", false);
}

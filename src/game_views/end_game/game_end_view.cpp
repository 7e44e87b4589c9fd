/*
 * Leads the player through the end of the game in steps driven by the animator. Show sets the
 * result and the look of the department's figure; entering "ServiceOn" opens the farewell bubble,
 * and the continue button closes it. "SpeechOff" then blanks the score panel and switches it on,
 * "ScorePanelOn" starts the count, and the count ends by setting "BottomUI". These handlers set
 * animator parameters rather than call one another, so the state and parameter names here must
 * match those in the animator.
 */
#include "game_views/end_game/game_end_view.h"

#include "engine/data/fields.h"
#include "engine/routines/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "framework/behaviours/state_listener.h"
#include "framework/localization/localized_text.h"
#include "framework/toolkit/util.h"
#include "framework/views/view_manager.h"
#include "game/election.h"
#include "game/game.h"
#include "game_views/common/npc_portrait.h"
#include "game_views/end_game/certificate_view.h"
#include "game_views/front/generic_message_view.h"

namespace {

/// The values of the animator's "ApprovalStatus".
enum class ApprovalStatus { Won = 1, Lost, Routed };

constexpr int ROUT_APPROVAL = 20;

// The win is tested first, so the rout limit matters only to a lost vote: there an approval of 20
// is Routed and 21 is Lost.
ApprovalStatus Status() {
    const int approval = Game::instance->session.approval;
    if (IsReelected(approval)) return ApprovalStatus::Won;
    return approval <= ROUT_APPROVAL ? ApprovalStatus::Routed : ApprovalStatus::Lost;
}

bool HasWon() { return Status() == ApprovalStatus::Won; }

}  // namespace

void GameEndView::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("textRequest", _textRequest);
    fields.Require("textPopulation", _textPopulation);
    fields.Require("textApproval", _textApproval);
    fields.Require("textTotal", _textTotal);
    fields.Require("textBubbleContent", _textBubbleContent);
    fields.Require("textBubbleVoWidget", _textBubbleVoWidget);
    fields.Require("textWinBanner", _textWinBanner);
    fields.Require("buttonContinue", _buttonContinue);
    fields.Require("buttonReplay", _buttonReplay);
    fields.Require("buttonCertificate", _buttonCertificate);
    fields("departmentHeads", _departmentHeads);
    fields.Require("centerOptionalDepartmentNpc", _centerOptionalDepartmentNpc);
    fields("pointDuration", _pointDuration);
}

void GameEndView::OnCreate() {
    _buttonContinue->onClick.Add(this, &GameEndView::HandleContinue);
    _buttonCertificate->onClick.Add(this, &GameEndView::HandleCertificate);
    _buttonReplay->onClick.Add(this, &GameEndView::HandleReplay);
    // The animator passes through each of these once per showing.
    StateListener::Require(*_animator, "ServiceOn").onStateEnter.Add(this, &GameEndView::HandleServiceOn);
    StateListener::Require(*_animator, "SpeechOff").onStateEnter.Add(this, &GameEndView::HandleSpeechOff);
    StateListener::Require(*_animator, "ScorePanelOn").onStateEnter.Add(this, &GameEndView::HandleScorePanelOn);
}

void GameEndView::Show(int approvalPoints, int requestPoints, int populationPoints) {
    BaseView::Show();
    _approvalPoints = approvalPoints;
    _requestPoints = requestPoints;
    _populationPoints = populationPoints;

    for (Node* head : _departmentHeads) head->SetActive(true);
    _centerOptionalDepartmentNpc->SetService(Game::instance->session.service);
    _centerOptionalDepartmentNpc->SetExpression(HasWon() ? NpcPortrait::ExpressionType::Neutral
                                                         : NpcPortrait::ExpressionType::Disappointed);
    _animator->SetInteger("ApprovalStatus", static_cast<int>(Status()));
    SoundManager::PlaySFX("end_game_bobbles_appear");
}

void GameEndView::HandleServiceOn() {
    _textBubbleContent->SetKey(HasWon() ? "EndGame_Goodbye_Win" : "EndGame_Goodbye_Lose");
    _textBubbleVoWidget->SetKeySuffix(_centerOptionalDepartmentNpc->GetNPCVoSuffix());
    _animator->SetBool("Speechbubble", true);
    StartRoutine(SpeakGoodbye());
}

Routine GameEndView::SpeakGoodbye() {
    co_await Seconds(1);
    // The player may have closed the bubble during that second; the voice then stays silent.
    if (_animator->GetBool("Speechbubble")) _textBubbleVoWidget->Play();
}

void GameEndView::HandleContinue() { _animator->SetBool("Speechbubble", false); }

void GameEndView::HandleSpeechOff() {
    // Emptied here, so that a line stays blank until CountScore reaches it.
    for (Label* line : {_textRequest, _textPopulation, _textApproval}) line->SetText("");
    _textTotal->SetText("0");
    _textWinBanner->SetKey(HasWon() ? "EndGame_Banner_Win" : "EndGame_Banner_Lose");
    _animator->SetBool("ScorePanel", true);
}

// With 300, 0 and 200 points, the first line counts to 300 and the total follows it; the second
// shows 0 and leaves the total alone; the third counts to 200, and the total goes from 300 to 500.
// The highlight moves through 1, 2 and 3 with the lines and ends on 4, past the last.
Routine GameEndView::CountScore() {
    // The order on the panel, which differs from the order of Show's parameters.
    const std::pair<Label*, int> lines[] = {
        {_textRequest, _requestPoints}, {_textPopulation, _populationPoints}, {_textApproval, _approvalPoints}};
    int total = 0;
    int highlight = 0;
    co_await Seconds(1);
    for (const auto& [label, points] : lines) {
        _animator->SetInteger("Highlight", ++highlight);
        SoundManager::PlaySFX(highlight == 1 ? "end_game_new_line" : "end_game_new_line_with_bounce");
        label->SetText("0");
        // A line without points still gets its highlight, sound and 0, but no count and no wait,
        // so the next line follows at once.
        if (points <= 0) continue;
        co_await CountUp(*label, 0, points);
        co_await CountUp(*_textTotal, total, total + points);
        total += points;
    }
    _animator->SetInteger("Highlight", ++highlight);
    co_await Seconds(0.5f);
    _animator->SetBool("BottomUI", true);
}

// A plain function, not a coroutine: the sound plays at the call, and the caller awaits the tween
// that is returned. A count takes the same time whether it covers 10 points or 1000, and the label
// must outlive it.
Routine GameEndView::CountUp(Label& label, int from, int to) const {
    SoundManager::PlaySFX("end_game_score_counter");
    return Tween(static_cast<float>(from), static_cast<float>(to), _pointDuration,
                 [&label](float value) { label.SetText(std::to_string(RoundToInt(value))); });
}

void GameEndView::HandleCertificate() {
    CertificateView& certificate = ViewManager::View<CertificateView>();
    // Hooked up before showing; AddUnique keeps a second tap from adding the handler twice, and
    // the handler removes itself.
    certificate.onHide.AddUnique(this, &GameEndView::HandleHideCertificate);
    certificate.Show();
    Utils::Util::ToggleComponents<Image>(node(), false);
}

void GameEndView::HandleHideCertificate() {
    ViewManager::View<CertificateView>().onHide.Remove(this, &GameEndView::HandleHideCertificate);
    Utils::Util::ToggleComponents<Image>(node(), true);
}

void GameEndView::HandleReplay() {
    // Asks first: onReplay is raised from the callback handed to the message.
    ViewManager::View<GenericMessageView>().ShowWithRefresh(
        "Core/Settings/ExitConfrimHeader", "Core/Misc/ReturnConfirm", {}, "Core/Login/Button/Cancel",
        "Core/Titlescreen/NewGame/Button/Confirm", {}, Guard(this, [this] { onReplay.Raise(); }), false);
}

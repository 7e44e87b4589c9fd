/*
 * Fills a card from a crisis record and switches it between full size and a tab. The animator's
 * "Minimized" flag is the one record of which it is: the handlers test it, flip it, turn the fader
 * to match and raise an event. Cost and description are finished in refresh handlers set up in
 * OnStart, so a new key or cost reaches the screen through a refresh. The owner drives the timer
 * through SetTime.
 */
#include "game_views/crisis/crisis_view.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/util/log.h"
#include "framework/localization/localized_text.h"
#include "game/game.h"
#include "game_views/common/description_cut.h"
#include "game_views/common/fader.h"
#include "game_views/common/full_text_page.h"
#include "game_views/request/decision_support_ui.h"
#include "game_views/voiceover/vo_widget.h"

namespace {

constexpr DescriptionBudget BUDGET{.wide = 250, .medium = 205, .narrow = 126};
constexpr float VOICE_DELAY = 0.1f;

}  // namespace

void CrisisView::Illustration::Describe(Fields& fields) {
    fields.Require("crises", crises);
    fields.Require("sprite", sprite);
}

void CrisisView::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("textHeader", _textHeader);
    fields.Require("textContent", _textContent);
    fields.Require("textContentFullSize", _textContentFullSize);
    fields.Require("contentFullSizeVoWidget", _contentFullSizeVoWidget);
    fields.Require("fullTextPage", _fullTextPage);
    fields.Require("textCost", _textCost);
    fields.Require("buttonContinue", _buttonContinue);
    fields.Require("buttonMaximize", _buttonMaximize);
    fields.Require("textHeaderMaximize", _textHeaderMaximize);
    fields.Require("timerFill", _timerFill);
    fields.Require("startColor", _startColor);
    fields.Require("endColor", _endColor);
    fields.Require("picture", _picture);
    fields("illustrations", _illustrations);
    fields.Require("decisionSupportUI", _decisionSupportUI);
    fields.Require("prefabFader", _prefabFader);
}

void CrisisView::OnCreate() { _fader = &Fader::MountBehind(*_prefabFader, node()); }

void CrisisView::OnStart() {
    _buttonContinue->onClick.Add(this, &CrisisView::HandleMinimize);
    _buttonMaximize->onClick.Add(this, &CrisisView::HandleMaximize);
    _textContent->OnRefresh.Add(this, &CrisisView::UpdateDescription);
    // Writes the formatted cost over the text on each refresh, so the amount has to be stored
    // before the refresh.
    _textCost->OnRefresh.Add(this,
                             [this] { _textCost->GetTextComponent().SetText(Game::ParseCost(m_crisisCost, true)); });
}

void CrisisView::Show(const ContentCrisis* crisis) {
    // Without a record, none of the steps that fill the card, reset its timer or turn on the fader
    // are run.
    if (crisis) return Show(*crisis);
    BaseView::Show();
    Log::Error("CRISIS WAS NULL!");
}

void CrisisView::Show(const ContentCrisis& crisis) {
    BaseView::Show();
    // Resets a card that was last left as a tab. It does so directly, so onMaximized is not
    // raised.
    _animator->SetBool("Minimized", false);
    _textHeader->SetKey(crisis.titleKey);
    _textHeaderMaximize->SetKey(crisis.titleKey);
    _textContent->SetKey(crisis.descriptionKey);
    _textContentFullSize->SetKey(crisis.descriptionKey);
    _contentFullSizeVoWidget->SetKeySuffix(Game::instance->ParseVOTextForSuffix(crisis.descriptionKey));
    StartRoutine(After(VOICE_DELAY, [this] { _contentFullSizeVoWidget->Play(); }));
    for (const auto& [crises, sprite] : _illustrations) {
        // The search goes on after a match, so the last illustration that lists the crisis wins.
        if (std::find(crises.begin(), crises.end(), crisis.id) != crises.end()) _picture->SetSprite(sprite);
    }
    m_crisisCost = crisis.cost;
    // The cost has no new key to set it off, so its handler must be run by hand.
    _textCost->Refresh();
    SetTime(0);
    _fader->On();
}

void CrisisView::Hide() {
    // An open guide that vanished would leave the clock stopped for good.
    _decisionSupportUI->Close();
    BaseView::Hide();
}

void CrisisView::EnableMaximize() { _buttonMaximize->SetInteractable(true); }

void CrisisView::DisableMaximize() { _buttonMaximize->SetInteractable(false); }

void CrisisView::SetTime(float elapsed) {
    elapsed = std::clamp(elapsed, 0.0f, 1.0f);
    // The bar drains as time passes: at 0.25 it is 0.75 full, and its colour is a quarter of the
    // way from start to end.
    _timerFill->SetFillAmount(1 - elapsed);
    _timerFill->SetColor(Lerp(_startColor, _endColor, elapsed));
}

void CrisisView::UpdateDescription() {
    // Runs on each refresh of the text, so the cut and the offer of the full page are worked out
    // again for the new wording and screen.
    _fullTextPage->SetOffered(ShowCutDescription(*_textContent, _textContent->Key(), BUDGET.ForScreen()));
}

bool CrisisView::isMinimized() const { return _animator->GetBool("Minimized"); }

void CrisisView::HandleMinimize() {
    // A repeated tap stops here, so onMinimized is raised once for each time the card is put away.
    if (_animator->GetBool("Minimized")) return;
    _animator->SetBool("Minimized", true);
    _fader->Off();
    onMinimized.Raise();
}

void CrisisView::HandleMaximize() {
    if (!_animator->GetBool("Minimized")) return;
    _animator->SetBool("Minimized", false);
    // The card comes back with its short text, even if the full page was open before.
    _fullTextPage->Close();
    _fader->On();
    onMaximized.Raise();
}

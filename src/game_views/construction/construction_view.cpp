/*
 * Lets the player page through the available structures and accept one that the funds allow. Show
 * takes the list and selects its first entry; the next and previous buttons move the index, and
 * Select redraws everything that depends on it: cost, texts, voice-over, affordability, perks and
 * the model. The view itself spends nothing and does not close itself: it raises onAcceptClick or
 * onCancelClick and leaves the rest to its listeners.
 */
#include "game_views/construction/construction_view.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/routines/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/localization/localized_text.h"
#include "framework/views/view_manager.h"
#include "game/game.h"
#include "game_views/common/fader.h"
#include "game_views/hud/hud_view.h"
#include "game_views/voiceover/vo_widget.h"

namespace {

constexpr const char* popMonthKey = "ConstructionView/Perks/PopMonth";
constexpr const char* fundsMonthKey = "ConstructionView/Perks/FundsMonth";
constexpr const char* populationKey = "ConstructionView/Perks/Population";
constexpr const char* approvalKey = "ConstructionView/Perks/Approval";
constexpr float FADE_TIME = 0.1f;

}  // namespace

void ConstructionView::PerkLine::Describe(Fields& fields) {
    fields.Require("row", row);
    fields.Require("text", text);
    fields.Require("icon", icon);
}

void ConstructionView::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("cantAffordGroup", _cantAffordGroup);
    fields("tintImages", _tintImages);
    fields("colorAfford", _colorAfford);
    fields("colorCantBuy", _colorCantBuy);
    fields.Require("buttonAccept", _buttonAccept);
    fields.Require("buttonCancel", _buttonCancel);
    fields.Require("buttonNext", _buttonNext);
    fields.Require("buttonPrevious", _buttonPrevious);
    fields.Require("structures", _structures);
    fields.Require("textCost", _textCost);
    fields.Require("textTitle", _textTitle);
    fields.Require("textDescription", _textDescription);
    fields.Require("descriptionVoWidget", _descriptionVoWidget);
    fields("perkLine", _perkLines);
    fields.Require("populationIcon", _populationIcon);
    fields.Require("fundsIcon", _fundsIcon);
    fields.Require("approvalIcon", _approvalIcon);
    fields.Require("prefabFader", _prefabFader);
}

void ConstructionView::OnCreate() {
    _fader = &Fader::MountBehind(*_prefabFader, node());
    _buttonAccept->onClick.Add(this, &ConstructionView::HandleAccept);
    _buttonCancel->onClick.Add(this, [this] { onCancelClick.Raise(); });
    _buttonNext->onClick.Add(this, &ConstructionView::HandleNext);
    _buttonPrevious->onClick.Add(this, &ConstructionView::HandlePrevious);
    // Reads _constructionCost at each refresh, so Select has to set the cost before it refreshes
    // the label.
    _textCost->OnRefresh.Add(
        this, [this] { _textCost->GetTextComponent().SetText(Game::ParseCost(_constructionCost, true)); });
    for (const PerkLine& line : _perkLines) {
        // Each callback holds a reference to its own line, so _perkLines must not be resized from
        // here on.
        line.text->OnRefresh.Add(this, [&line] { line.text->FillIn("+" + Game::ParseCost(line.value, line.isMoney)); });
    }
}

void ConstructionView::Show(std::vector<const ContentConstruction*> available) {
    // Select(0) and the size() - 1 in HandleNext both rely on a list that is not empty.
    if (available.empty()) throw std::invalid_argument("There is no structure to choose from");
    BaseView::Show();
    _availableConstructions = std::move(available);
    Select(0);
    _fader->On();
    _buttonPrevious->SetInteractable(false);
    _buttonNext->SetInteractable(true);
}

// Funds equal to the cost are enough.
bool ConstructionView::CanAfford() const { return Game::instance->session.funds >= selected().cost; }

void ConstructionView::HandleAccept() {
    // Select set the button by the funds of that moment; they are read afresh at the press.
    if (CanAfford()) {
        onAcceptClick.Raise(selected());
        return;
    }
    _animator->SetTrigger("CostIndicatorShake");
    // The HUD may be absent, and then only the cost label shakes.
    if (HUDView* hud = ViewManager::instance->GetView<HUDView>()) hud->PlayNoMoney();
}

void ConstructionView::HandleNext() {
    const size_t last = _availableConstructions.size() - 1;
    if (_currentConstruction < last) Select(_currentConstruction + 1);
    _buttonPrevious->SetInteractable(true);
    // With three structures, moving on from index 1 selects 2, and 2 < 2 switches the button off.
    _buttonNext->SetInteractable(_currentConstruction < last);
}

void ConstructionView::HandlePrevious() {
    if (_currentConstruction > 0) Select(_currentConstruction - 1);
    _buttonNext->SetInteractable(true);
    _buttonPrevious->SetInteractable(_currentConstruction > 0);
}

void ConstructionView::Select(size_t index) {
    _currentConstruction = index;
    const ContentConstruction& construction = selected();
    _constructionCost = construction.cost;
    _textCost->Refresh();
    _textTitle->SetKey(construction.titleKey);
    // Stops a reading of the previous description before the text changes.
    VoiceManager::StopVO();
    _textDescription->SetKey(construction.descriptionKey);
    _descriptionVoWidget->SetKeySuffix(Game::instance->ParseVOTextForSuffix(construction.descriptionKey));

    _buttonAccept->SetInteractable(CanAfford());
    // Replaces a fade still under way, so that quick paging does not leave two of them setting the
    // same alpha.
    _cantAffordCR.Replace(this, FadeAffordability(CanAfford()));
    ShowPerks();
    for (size_t i = 0; i < _structures.size(); ++i) {
        // Structure numbers start at 1: number 1 shows _structures[0]. A number outside the list
        // shows none.
        _structures[i]->SetActive(i + 1 == static_cast<size_t>(construction.structure));
    }
    _animator->SetTrigger("Turn");
}

void ConstructionView::ShowPerks() {
    // Rows are hidden first and then filled from the top, so the perks shown leave no gaps.
    for (const PerkLine& line : _perkLines) line.row->SetActive(false);

    auto line = _perkLines.begin();
    const auto add = [&](int value, const char* key, const SpritePtr& icon, bool isMoney) {
        // Perks of zero or less take no row, and once the rows run out the later ones are dropped.
        if (value <= 0 || line == _perkLines.end()) return;
        // The value and its kind are stored before SetKey, because the refresh callback reads
        // them.
        line->value = value;
        line->isMoney = isMoney;
        line->row->SetActive(true);
        line->icon->SetSprite(icon);
        line->text->SetKey(key);
        ++line;
    };
    // The order of these calls is the order on the card. With only 500 monthly funds and 3
    // approval, funds take the first row and approval the second.
    add(selected().monthlyPopulation, popMonthKey, _populationIcon, false);
    add(selected().monthlyFunds, fundsMonthKey, _fundsIcon, true);
    add(selected().population, populationKey, _populationIcon, false);
    add(selected().approval, approvalKey, _approvalIcon, false);
}

Routine ConstructionView::FadeAffordability(bool affordable) {
    // Starts from the present alpha, so a fade that was cut short carries on without a jump.
    co_await Tween(_cantAffordGroup->alpha(), affordable ? 0 : 1, FADE_TIME, [this](float unaffordable) {
        _cantAffordGroup->SetAlpha(unaffordable);
        // The same value drives the overlay and the tint: 0 is affordable, 1 is not, and 0.5 lies
        // halfway between the two colours.
        for (const auto& image : _tintImages) image->SetColor(Lerp(_colorAfford, _colorCantBuy, unaffordable));
    });
}

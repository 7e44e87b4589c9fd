/*
 * Steps through a list of messages on one card. Show stores the list, opens the card and displays
 * message 0; each tap on the continue button moves on by one, and the tap on the last message
 * starts the closing animation. The view is hidden only when the animator enters Off.
 * HandleRefresh finishes the text and picks the voice-over suffix whenever the label refreshes.
 */
#include "game_views/help/tutorial_view.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/audio/sound_manager.h"
#include "framework/behaviours/state_listener.h"
#include "framework/localization/language_manager.h"
#include "framework/localization/localized_text.h"
#include "framework/toolkit/util.h"
#include "game/game.h"
#include "game_views/common/errand_labels.h"
#include "game_views/common/fader.h"

namespace {

/// Keeps a double tap from skipping a message.
constexpr float CONTINUE_DELAY = 0.3f;

}  // namespace

void TutorialView::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("mountNpc", _mountNpc);
    fields.Require("prefabNpcPortrait", _prefabNpcPortrait);
    fields.Require("prefabFader", _prefabFader);
    fields.Require("buttonContinue", _buttonContinue);
    fields.Require("contentLocText", _contentLocText);
    fields.Require("voWidget", _voWidget);
}

void TutorialView::OnCreate() {
    _npc = &Utils::Util::Mount<NpcPortrait>(*_prefabNpcPortrait, *_mountNpc);
    _fader = &Fader::MountBehind(*_prefabFader, node());
    _buttonContinue->onClick.Add(this, &TutorialView::HandleContinue);
    _contentLocText->OnRefresh.Add(this, &TutorialView::HandleRefresh);
    StateListener::Require(*_animator, "Off").onStateEnter.Add(this, &TutorialView::HandleOff);
}

void TutorialView::Show(ServiceType service, NpcPortrait::ExpressionType expression, LocalizationKey message) {
    Show(service, expression, std::vector{std::move(message)}, {});
}

void TutorialView::Show(ServiceType service, NpcPortrait::ExpressionType expression,
                        std::vector<LocalizationKey> messages, PostProcessor onRefreshResult) {
    // ShowMessage(0) needs at least one message, so an empty list changes nothing.
    if (messages.empty()) return;
    _messages = std::move(messages);
    // Stored before the first message is set, so that its refresh uses it. An empty one replaces
    // the last caller's.
    LocalOnRefreshResult = std::move(onRefreshResult);
    BaseView::Show();
    _animator->SetBool("On", true);
    _fader->On();
    // The tap that closed the card last time left the button disabled.
    _buttonContinue->SetInteractable(true);
    ShowMessage(0);
    _npc->SetService(service);
    _npc->SetExpression(expression);
    Game::PlayRandomWoosh();
}

void TutorialView::ShowMessage(size_t index) {
    _messageIndex = index;
    _contentLocText->SetKey(_messages[index]);
    _voWidget->Play();
}

void TutorialView::HandleRefresh() {
    const LocalizationKey& key = _contentLocText->Key();
    // Starts from the localized key and not from the label's text, so a repeated refresh never
    // processes its own output.
    if (LocalOnRefreshResult) WriteGlossed(*_contentLocText, LocalOnRefreshResult(Localize(key)));
    _voWidget->SetKeySuffix(Game::instance->ParseVOTextForSuffix(key));
}

void TutorialView::HandleContinue() {
    _buttonContinue->SetInteractable(false);
    // With three messages, taps at index 0 and 1 show the next one; at index 2, 2 + 1 >= 3 closes
    // the card. The button then stays disabled, so a tap during the closing animation does
    // nothing.
    if (_messageIndex + 1 >= _messages.size()) {
        _animator->SetBool("On", false);
        _fader->Off();
        Game::PlayRandomWoosh();
        return;
    }
    SoundManager::PlaySFX("popuptask");
    _animator->SetTrigger("Change");
    ShowMessage(_messageIndex + 1);
    StartRoutine(After(CONTINUE_DELAY, [this] { _buttonContinue->SetInteractable(true); }));
}

/*
 * Fills one dialog with a title, a message and its buttons, and routes each click to the callback
 * stored for it. Both Show overloads that take keys end in ShowWithRefresh, which shows the view
 * first and then sets texts, callbacks and buttons. A click empties its callback's slot before the
 * dialog hides.
 */
#include "game_views/front/generic_message_view.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/localization/localized_text.h"

namespace {

/// A button without a text is hidden.
void Offer(Button& button, LocalizationKey key) {
    button.node().SetActive(!key.empty());
    Handle<LocalizedText>(button.node().GetComponentInChildren<LocalizedText>())->SetKey(std::move(key));
}

}  // namespace

void GenericMessageView::Describe(Fields& fields) {
    fields.Require("header", _header);
    fields.Require("content", _content);
    fields.Require("noButton", _noButton);
    fields.Require("yesButton", _yesButton);
    fields.Require("okayButton", _okayButton);
}

void GenericMessageView::OnCreate() {
    _okayButton->onClick.Add(this, [this] { HideAndRun(_onOkayClick); });
    _noButton->onClick.Add(this, [this] { HideAndRun(_onNoClick); });
    _yesButton->onClick.Add(this, [this] { HideAndRun(_onYesClick); });
    _content->OnRefresh.Add(this, [this] {
        if (_localOnContentRefresh) _localOnContentRefresh(_content->GetTextComponent());
    });
}

void GenericMessageView::Show(LocalizationKey titleKey, LocalizationKey messageKey, LocalizationKey okayKey,
                              Action onDismiss) {
    // A notice is a question with useBlueNo set: okayKey and onDismiss take the places of noKey
    // and onCancel, which lead to the okay button.
    ShowWithRefresh(std::move(titleKey), std::move(messageKey), {}, std::move(okayKey), {}, std::move(onDismiss), {},
                    true);
}

void GenericMessageView::Show(LocalizationKey titleKey, LocalizationKey messageKey, LocalizationKey noKey,
                              LocalizationKey yesKey, Action onCancel, Action onAccept, bool useBlueNo) {
    ShowWithRefresh(std::move(titleKey), std::move(messageKey), {}, std::move(noKey), std::move(yesKey),
                    std::move(onCancel), std::move(onAccept), useBlueNo);
}

void GenericMessageView::ShowWithRefresh(LocalizationKey titleKey, LocalizationKey messageKey,
                                         ContentRefresh onContentRefresh, LocalizationKey noKey, LocalizationKey yesKey,
                                         Action onCancel, Action onAccept, bool useBlueNo) {
    // Showing refreshes the last message, whose hook may have outlived its owner.
    _localOnContentRefresh = nullptr;
    BaseView::Show();
    _header->SetKey(std::move(titleKey));
    // Set before the content key, so that a refresh caused by SetKey already finds the new hook.
    _localOnContentRefresh = std::move(onContentRefresh);
    _content->SetKey(std::move(messageKey));

    (useBlueNo ? _onOkayClick : _onNoClick) = std::move(onCancel);
    _onYesClick = std::move(onAccept);
    // noKey goes to one of two buttons: okay if useBlueNo is set, otherwise no. The other gets the
    // empty key and is hidden.
    Offer(*_okayButton, useBlueNo ? noKey : LocalizationKey::Empty);
    Offer(*_noButton, useBlueNo ? LocalizationKey::Empty : noKey);
    Offer(*_yesButton, std::move(yesKey));
}

void GenericMessageView::HideAndRun(Action& slot) {
    // Taken out of the slot first, because the callback may show this dialog again and store a new
    // action in the same slot.
    const Action callback = std::exchange(slot, nullptr);
    Hide();
    if (callback) callback();
}

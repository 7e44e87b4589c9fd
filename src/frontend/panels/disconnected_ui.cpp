#include "frontend/panels/disconnected_ui.h"

#include "engine/animation/timeline.h"
#include "engine/data/fields.h"
#include "engine/platform/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/localization/language_manager.h"
#include "online/publisher_stack/save_manager.h"
#include "online/publisher_stack/web_manager.h"

namespace Varnel::UI {
namespace {

std::string LocalizeDateAndTime(DateTime time) {
    const auto [year, month, day, hour, minute, second] = time.calendar();
    return Localize(hour < 12 ? "Publisher/DateTime/Morning" : "Publisher/DateTime/Afternoon", year, month, day,
                    (hour + 11) % 12 + 1, minute, second);
}

}  // namespace

void DisconnectedUI::Describe(Fields& fields) {
    UIRoot::Describe(fields);
    fields.Require("content", content);
    fields.Require("failedContent", failedContent);
    fields.Require("reconnecting", reconnecting);
    fields.Require("retryButton", retryButton);
    fields("toOnTimeline", toOnTimeline);
    fields("toOffTimeline", toOffTimeline);
}

void DisconnectedUI::HandleInitialize() {
    BindButton(*retryButton, [this] { StartRoutine(Retry()); });
}

void DisconnectedUI::BindButton(Button& button, Action onPress) {
    _buttons.emplace_back(&button);
    button.onClick.Add(this, [this, onPress = std::move(onPress)] {
        if (!isClosing()) onPress();
    });
}

void DisconnectedUI::HandleOpen() {
    ShowState(content);
    OpenWith(toOnTimeline);
}

void DisconnectedUI::ShowState(const Node* state) {
    for (Node* other : {content, failedContent, reconnecting}) other->SetActive(other == state);
    for (const Handle<Button>& button : _buttons) button->SetInteractable(state != reconnecting);
}

Routine DisconnectedUI::Retry() {
    ShowState(reconnecting);
    const Ref<bool> success;
    co_await Attempt(success);
    if (success) {
        OnReconnected.Raise();
        Close();
    } else {
        ShowState(failedContent);
    }
}

Routine DisconnectedUI::Attempt(Ref<bool> success) { co_await WebManager::Instance->AttemptReconnect(success); }

void DisconnectedUserUI::Describe(Fields& fields) {
    DisconnectedUI::Describe(fields);
    fields.Require("logoutButton", logoutButton);
}

void DisconnectedUserUI::HandleInitialize() {
    DisconnectedUI::HandleInitialize();
    BindButton(*logoutButton, [this] {
        WebManager::Instance->LogOut();
        Close();
        OnLogout.Raise();
    });
}

Routine DisconnectedNewUI::Attempt(Ref<bool> success) { return SaveManager::Instance->NewGame(success); }

void DisconnectedLoadUI::Describe(Fields& fields) {
    DisconnectedUserUI::Describe(fields);
    fields.Require("localSaveButton", localSaveButton);
    fields.Require("timestampText", timestampText);
}

void DisconnectedLoadUI::HandleInitialize() {
    DisconnectedUserUI::HandleInitialize();
    BindButton(*localSaveButton, [this] {
        Close();
        OnContinueLocal.Raise();
    });
}

void DisconnectedLoadUI::HandleOpen() {
    const SaveStatePtr& deviceCopy = SaveManager::Instance->CachedSave;
    localSaveButton->node().SetActive(deviceCopy != nullptr);
    if (deviceCopy) timestampText->SetText(LocalizeDateAndTime(DateTime::FromFileTime(deviceCopy->Timestamp())));
    DisconnectedUserUI::HandleOpen();
}

Routine DisconnectedLoadUI::Attempt(Ref<bool> success) {
    co_await DisconnectedUI::Attempt(success);
    if (success) co_await SaveManager::Instance->LoadGame(success);
}

void DisconnectedVoiceOverUI::Describe(Fields& fields) {
    DisconnectedUI::Describe(fields);
    fields.Require("continueButton", continueButton);
}

void DisconnectedVoiceOverUI::HandleInitialize() {
    DisconnectedUI::HandleInitialize();
    BindButton(*continueButton, [this] {
        OnContinueWithoutVO.Raise();
        Close();
    });
}

}  // namespace Varnel::UI

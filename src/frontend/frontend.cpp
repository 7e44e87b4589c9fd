#include "frontend/frontend.h"

#include "engine/data/fields.h"
#include "engine/util/log.h"
#include "framework/localization/language_manager.h"
#include "frontend/panels/disconnected_ui.h"
#include "frontend/panels/loader.h"
#include "frontend/panels/splash_sequence.h"
#include "frontend/panels/titlescreen.h"
#include "frontend/panels/ui_directory.h"
#include "online/publisher_stack/save_manager.h"
#include "online/publisher_stack/web_manager.h"

using namespace Varnel::UI;
using Varnel::UIRoot;

namespace {

template <class T = UIRoot>
Handle<T> Panel(const std::string& id) {
    return Varnel::UIDirectory::Instance->Get<T>(id);
}

Varnel::SaveManager& Saves() { return *Varnel::SaveManager::Instance; }

/// A quick second failure can come while the dialog of the first is still closing, and could not be opened.
Wait UntilClosed(const UIRoot* dialog) {
    return Until([dialog = Handle<const UIRoot>(dialog)] { return !dialog->IsOpen(); });
}

}  // namespace

void Frontend::Describe(Fields& fields) {
    fields("automaticallyRetrieveSaves", m_automaticallyRetrieveSaves);
    fields("genericLoading", genericLoading);
}

void Frontend::OnStart() {
    const auto splash = Panel<SplashSequence>("Splash");
    const auto credits = Panel("Credits");
    _titlescreen = Panel<Titlescreen>("Titlescreen");

    _titlescreen->OnCredits.Add(this, [credits] { credits->Open(); });
    _titlescreen->OnContinueGame.Add(this, &Frontend::StartContinueGame);
    _titlescreen->OnNewGame.Add(this, &Frontend::StartNewGame);
    splash->OnClose.Add(this, [this] { _titlescreen->Open(); });
    splash->Open();
    if (m_automaticallyRetrieveSaves) _retrieval.Replace(this, RetrieveSaves());
}

Routine Frontend::RetrieveSaves() {
    _titlescreen->ToggleContinue(false);
    _titlescreen->SetRetrievingSaves(true);
    co_await Saves().LoadGame(false);
    _titlescreen->SetRetrievingSaves(false);
    _titlescreen->ToggleContinue(Saves().CachedSave && !Varnel::SaveManager::IsGameComplete());
}

void Frontend::OpenLoader(const std::string& plainMessage) const {
    const auto loader = Panel<Loader>("Loader");
    loader->Open();
    if (LanguageManager::Instance) {
        loader->SetProgress(genericLoading, 0);
    } else {
        loader->SetProgress(plainMessage, 0);
    }
}

void Frontend::StartNewGame() {
    if (!std::exchange(loading, true)) StartRoutine(NewGame());
}

Routine Frontend::NewGame() {
    OpenLoader("Starting new game...");
    co_await _retrieval;
    const Varnel::Ref<bool> success;
    co_await Saves().NewGame(success);
    if (success) {
        OnNewGame.Raise();
    } else {
        const auto dialog = Panel<DisconnectedNewUI>("DisconnectedNew");
        co_await UntilClosed(dialog);
        OfferRetry(*dialog);
    }
    WebManager::Instance->StartHeartbeat();
}

void Frontend::OfferRetry(DisconnectedNewUI& dialog) {
    OnAnswer(dialog.OnReconnected, [this] {
        OnNewGame.Raise();
        // The failed attempt left no play session to keep alive; the dialog's retry has made one.
        WebManager::Instance->StartHeartbeat();
    });
    OnAnswer(dialog.OnLogout, [this] { StartRoutine(NewGame()); });
    dialog.Open();
}

void Frontend::StartContinueGame() {
    if (std::exchange(loading, true)) return;
    Log::Info("Starting continue!!!!");
    StartRoutine(ContinueGame());
}

Routine Frontend::ContinueGame() {
    OpenLoader("Loading game...");
    co_await _retrieval;
    const Varnel::Ref<bool> success;
    co_await Saves().LoadGame(success);
    if (success) {
        OnContinueGame.Raise();
    } else {
        const auto dialog = Panel<DisconnectedLoadUI>("DisconnectedLoad");
        co_await UntilClosed(dialog);
        OfferRetry(*dialog);
    }
    WebManager::Instance->StartHeartbeat();
}

void Frontend::OfferRetry(DisconnectedLoadUI& dialog) {
    OnAnswer(dialog.OnReconnected, [this] { StartRoutine(ContinueGame()); });
    OnAnswer(dialog.OnLogout, [this] { ReturnToTitle(); });
    OnAnswer(dialog.OnContinueLocal, [this] { OnContinueGame.Raise(); });
    dialog.Open();
}

void Frontend::OnAnswer(Event<>& answer, Action action) {
    if (!_dialogListener) _dialogListener = std::make_unique<Object>();
    answer.Add(_dialogListener.get(), [this, action = std::move(action)] {
        _dialogListener.reset();
        action();
    });
}

void Frontend::ReturnToTitle() {
    _retrieval.Replace(this, RetrieveSaves());
    Panel("Loader")->Close();
    loading = false;
}

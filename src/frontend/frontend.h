/// Leads from the splash through the title screen to a new or continued game, with a dialog for when the service
/// fails on the way. It leaves the loading panel open for whoever hears its events.
#pragma once

#include "engine/scene/component.h"
#include "framework/localization/localization_key.h"

namespace Varnel::UI {
class DisconnectedLoadUI;
class DisconnectedNewUI;
class Titlescreen;
}  // namespace Varnel::UI

class Frontend : public Component {
public:
    Event<> OnNewGame;
    /// A saved game was loaded, or the player chose the device's copy.
    Event<> OnContinueGame;

    // Once either has been called, both do nothing unless the player comes back to the title screen.
    void StartNewGame();
    void StartContinueGame();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    Routine RetrieveSaves();
    void OpenLoader(const std::string& plainMessage) const;

    Routine NewGame();
    void OfferRetry(Varnel::UI::DisconnectedNewUI& dialog);
    Routine ContinueGame();
    void OfferRetry(Varnel::UI::DisconnectedLoadUI& dialog);
    /// The first answer that the dialog gives ends the wait for all of them.
    void OnAnswer(Event<>& answer, Action action);
    void ReturnToTitle();

    bool m_automaticallyRetrieveSaves = true;
    LocalizationKey genericLoading = "Core/Loading/Loading";
    bool loading = false;
    Handle<Varnel::UI::Titlescreen> _titlescreen;
    /// The save manager takes one routine at a time, so both flows wait for this one.
    RoutineHandle _retrieval;
    /// Owns the subscriptions to the dialog that is open.
    std::unique_ptr<Object> _dialogListener;
};

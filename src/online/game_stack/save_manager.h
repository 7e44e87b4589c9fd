/// Keeps the one saved game of the current player: on the device and, for a user who is logged in, with the web
/// service. Where the two copies differ, the newer one is continued.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "framework/names.h"

class Session;

class SaveManager : public Component {
public:
    enum class Failure {
        /// The web service or the partner's page refused, or did not answer. Trying again may help.
        Service,
        NoSave,
        /// There is a save, but no copy of it can be read. It is left as it is.
        Unreadable,
        /// The device would not take the change.
        Storage
    };

    static constexpr const char* ANONYMOUS_USER_KEY = "anon";
    static constexpr const char* LOGGED_IN_USER_KEY = "user";

    static inline Handle<SaveManager> instance;

    bool HasAnySave() const;
    std::string AnonymousPrefKeyVersioned() const;
    std::string LoggedInPrefKeyVersioned() const;

    // One operation at a time: while another is under way, each of these logs an error and runs neither callback.
    void NewGame(Action onSuccess = {}, Action onFailure = {});
    /// Replaces the game's session, or fails and leaves it alone.
    void LoadGame(Action onSuccess = {}, Action onFailure = {});
    void SaveGame(Action onSuccess = {}, Action onFailure = {});
    void ClearGame(Action onSuccess = {}, Action onFailure = {});
    bool isBusy() const { return _isBusy; }
    /// Why the failure callback runs.
    Failure lastFailure() const { return _lastFailure; }

    // For a lost-connection dialog that a failed save has raised; nothing raises one yet.
    /// The dialog's success callback.
    void HandleReconnection() { SaveGame(); }
    /// Handles the dialog's hiding once, and then lets the map go on unless a tutorial holds it.
    void HandleDisconnectionDismissed(BaseView& view);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void HandleUserLogin();
    void HandleUserLogout() { _wasLoggedIn = false; }

    int userId() const;
    bool isPartnerUser() const;
    /// A user stays the player when the connection drops, until they log out.
    bool isAnonymous() const;
    /// The one slot on the device that the player's game is saved in, offered from and cleared from.
    std::string playerKey() const;

    bool Begin(std::string_view operation, Action onSuccess, Action onFailure);
    /// Ends the operation: in success, unless a failure is given.
    void End(std::optional<Failure> failure);
    /// A callback that logs the line and then does the same.
    Action Ending(std::string line, std::optional<Failure> failure = {});

    void LoadFromPartner();
    void MergeWithRemote();
    void Adopt(const std::optional<Session>& session, const char* line);
    void FailToLoad(const char* reason, Failure failure);
    void UploadWhenReconnected(const std::string& text);

    bool _isBusy = false;
    Action _callbackOnSuccess;
    Action _callbackOnFailure;
    Failure _lastFailure = Failure::Service;
    bool _wasLoggedIn = false;
    int _atLoginUid = 0;
};

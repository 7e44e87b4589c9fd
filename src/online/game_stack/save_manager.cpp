/*
 * Moves the game's session between memory, a slot on the device and one of two remote keepers,
 * Varnel or the partner's page. Each operation starts with Begin, which takes the busy flag and
 * stores the callbacks, and has to reach End on every path, directly or through Ending, Adopt or
 * FailToLoad; otherwise all later operations are refused. Whether the player is anonymous, a
 * Varnel user or a partner's user is worked out from the connectors at each question, and that
 * choice decides both the slot and the remote keeper.
 */
#include "online/game_stack/save_manager.h"

#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/util/log.h"
#include "framework/toolkit/timer.h"
#include "framework/views/base_view.h"
#include "game/game.h"
#include "map/map.h"
#include "online/game_stack/plexa_connector.h"
#include "online/game_stack/save_time.h"
#include "online/game_stack/varnel_connector.h"

namespace {

constexpr const char* UPLOADED = "[SaveManager][SaveGame] Varnel game saved.";
constexpr const char* NOT_UPLOADED = "[SaveManager][SaveGame] Failed to save Varnel game.";

VarnelConnector& Connector() { return *VarnelConnector::instance; }
PlexaConnector& Partner() { return *PlexaConnector::instance; }

// Keeps the editions' slots apart. AMBREL has no suffix, so its keys are the bare ones.
std::string EditionSuffix() {
    const std::string& code = Game::GameVersion().versionCode;
    return code == VersionConfig::AMBREL ? "" : code;
}

// Loads into a reset copy, so a text that Load turns down cannot harm the session being played.
std::optional<Session> ReadSession(const std::string& text) {
    Session session = Game::instance->session;
    session.Reset();
    return session.Load(text) ? std::optional(std::move(session)) : std::nullopt;
}

// The device is always written first, so it gets the benefit of the doubt when the remote time cannot be read.
bool IsNewer(const Session& local, const Session& remote) {
    const std::optional<int64_t> localTime = RankSaveTime(local.timeStamp);
    const std::optional<int64_t> remoteTime = RankSaveTime(remote.timeStamp);
    // Equal times go to the remote copy: 100 against 100 is not newer, 101 against 100 is. A local
    // time that cannot be read loses to a remote one that can.
    return !remoteTime || (localTime && *localTime > *remoteTime);
}

}  // namespace

void SaveManager::OnStart() {
    Connector().onLogin.Add(this, &SaveManager::HandleUserLogin);
    Connector().onLogout.Add(this, &SaveManager::HandleUserLogout);
}

void SaveManager::HandleDisconnectionDismissed(BaseView& view) {
    // Removed before the tutorial check, so the handler is gone even when the map stays held.
    view.onHide.Remove(this, &SaveManager::HandleDisconnectionDismissed);
    if (Game::IsTutorialShown()) return;
    Map& map = Game::instance->map();
    map.Resume();
    map.EnableBuildingTooltips();
    Game::instance->stateMap().timer().Start();
    Game::EnableHUDTimer();
}

void SaveManager::HandleUserLogin() {
    _wasLoggedIn = Connector().isVerified();  // An unverified login is dropped again, with no logout.
    // Remembered for when the connection drops: userId then still gives the same number, and so
    // the same slot.
    _atLoginUid = Connector().uid();
}

int SaveManager::userId() const { return Connector().isLoggedIn() ? Connector().uid() : _atLoginUid; }

bool SaveManager::isPartnerUser() const {
    // A Varnel login takes precedence over the partner's, and the partner's counts only while the
    // login promotion is off.
    return !Connector().isLoggedIn() && !Connector().displayLoginPromo && Partner().isLoggedIn();
}

bool SaveManager::isAnonymous() const { return !Connector().isLoggedIn() && !_wasLoggedIn && !isPartnerUser(); }

std::string SaveManager::AnonymousPrefKeyVersioned() const { return ANONYMOUS_USER_KEY + EditionSuffix(); }

std::string SaveManager::LoggedInPrefKeyVersioned() const {
    // For uid 7 the key is "user7" in the AMBREL edition, and "userabc7" in one whose version code
    // is "abc".
    return LOGGED_IN_USER_KEY + EditionSuffix() + std::to_string(userId());
}

std::string SaveManager::playerKey() const {
    return isAnonymous() ? AnonymousPrefKeyVersioned() : LoggedInPrefKeyVersioned();
}

bool SaveManager::HasAnySave() const {
    // The slot on the device is not asked about here, because LoadGame reads a partner user's game
    // from the page alone.
    if (isPartnerUser()) return Partner().hasSave();
    return (Connector().isLoggedIn() && Connector().hasSave()) || Preferences::HasKey(playerKey());
}

bool SaveManager::Begin(std::string_view operation, Action onSuccess, Action onFailure) {
    // Sets the flag and reads its old value in one step. A refused call finds it set already and
    // leaves the running operation's callbacks untouched.
    if (std::exchange(_isBusy, true)) {
        Log::Error("[SaveManager][{}] Busy!", operation);
        return false;
    }
    _callbackOnSuccess = std::move(onSuccess);
    _callbackOnFailure = std::move(onFailure);
    return true;
}

void SaveManager::End(std::optional<Failure> failure) {
    // The callback is copied out, and the members and the flag are cleared before it runs, so that
    // it can start the next operation itself.
    const Action callback = failure ? _callbackOnFailure : _callbackOnSuccess;
    _callbackOnSuccess = _callbackOnFailure = nullptr;
    // A success keeps the previous value, so lastFailure means something only after a failure.
    _lastFailure = failure.value_or(_lastFailure);
    _isBusy = false;
    if (callback) callback();
}

Action SaveManager::Ending(std::string line, std::optional<Failure> failure) {
    return Guard(this, [this, line, failure] {
        Log::Write(LogKind::Info, line);
        End(failure);
    });
}

void SaveManager::FailToLoad(const char* reason, Failure failure) {
    Log::Error("[SaveManager][LoadGame] {}", reason);
    End(failure);
}

void SaveManager::NewGame(Action onSuccess, Action onFailure) {
    if (!Begin("NewGame", std::move(onSuccess), std::move(onFailure))) return;
    Session& session = Game::instance->session;
    // Carried across the reset by hand, so that the player's mute setting outlives the old game.
    const bool muted = session.muted;
    session.Reset();
    session.muted = muted;

    // The old game goes only once the new one has started. A device that will not delete it can still be played on.
    const auto started = [this](const char* line) {
        // The key is worked out now and not when the answer comes, so a login or logout in between
        // cannot make this delete another player's slot.
        return [key = playerKey(), end = Ending(line)] {
            Preferences::DeleteKey(key);
            end();
        };
    };
    const Action startedRemotely = started("[SaveManager][NewGame] New remote game started.");
    const Action failed = Ending("[SaveManager][NewGame] Failed to start new remote game.", Failure::Service);
    if (Connector().isLoggedIn()) {
        Log::Info("[SaveManager][NewGame] Starting new remote Varnel game...");
        Connector().StartNewGame(startedRemotely, failed);
    } else if (isPartnerUser()) {
        Log::Info("[SaveManager][NewGame] Starting new remote Plexa game...");
        // A return of false means that the request was refused, so the operation is ended here;
        // the same goes for the partner's other calls below.
        if (!Partner().NewGame(startedRemotely, failed)) failed();
    } else {
        started("[SaveManager][NewGame] Started new local game.")();
    }
}

void SaveManager::LoadGame(Action onSuccess, Action onFailure) {
    if (!Begin("LoadGame", std::move(onSuccess), std::move(onFailure))) return;
    // A logged-in user without a remote save falls through to the slot on the device, which may
    // hold a game that was never uploaded.
    if (Connector().isLoggedIn() && Connector().hasSave()) {
        Connector().ResumeGame(Bind(this, &SaveManager::MergeWithRemote),
                               Guard(this, [this] { FailToLoad("Failed to load remote game!", Failure::Service); }));
    } else if (isPartnerUser()) {
        LoadFromPartner();
    } else if (Preferences::HasKey(playerKey())) {
        Adopt(ReadSession(Preferences::GetString(playerKey())),
              isAnonymous() ? "Local game loaded." : "Local LoggedIn game loaded.");
    } else {
        FailToLoad(isAnonymous() ? "There is no local save to load!" : "There is no remote Varnel save to load!",
                   Failure::NoSave);
    }
}

void SaveManager::LoadFromPartner() {
    constexpr const char* NOTHING = "There is no remote Plexa save to load!";
    // A page that fails to answer is reported as Service and an answer without a save as NoSave,
    // so the caller can tell whether trying again makes sense.
    const Action failed = Guard(this, [this] { FailToLoad(NOTHING, Failure::Service); });
    const Action answered = Guard(this, [this] {
        if (!Partner().hasSave()) return FailToLoad(NOTHING, Failure::NoSave);
        Adopt(ReadSession(Partner().loadedSaveData()), "Successfully loaded remote Plexa game!");
    });
    if (!Partner().GetSaves(answered, failed)) failed();
}

void SaveManager::MergeWithRemote() {
    const std::optional<Session> remote = ReadSession(Connector().loadedSaveData());
    const std::optional<Session> local = ReadSession(Preferences::GetString(playerKey()));
    // This also takes the case where neither copy can be read: Adopt then gets nothing and fails
    // with Unreadable.
    if (!local) return Adopt(remote, "Remote Varnel game loaded.");
    if (!remote) return Adopt(local, "Remote game is unreadable, local game loaded!");

    Log::Info("[SaveManager][LoadGame] LOCAL-UID={} | CURRENT-UID={}", local->uid, Connector().uid());
    // The owner is compared before the time. A local game of uid 7 loses to the remote one when
    // uid 9 is logged in, even if the local game is newer.
    if (local->uid != Connector().uid()) {
        return Adopt(remote, "uid of local game does not match current user! Loaded remote game.");
    }
    Log::Info("[SaveManager][LoadGame] LOCAL-TIME={} | REMOTE-TIME={}", local->timeStamp, remote->timeStamp);
    if (IsNewer(*local, *remote)) return Adopt(local, "Local game is newer, local game loaded!");
    Adopt(remote, "Remote game is newer, remote game loaded!");
}

void SaveManager::Adopt(const std::optional<Session>& session, const char* line) {
    if (!session) return FailToLoad("The saved game cannot be read!", Failure::Unreadable);
    // A load changes the live session only here, after all checks and before End, so the success
    // callback already sees the loaded game.
    Game::instance->session = *session;
    Log::Info("[SaveManager][LoadGame] {}", line);
    End(std::nullopt);
}

void SaveManager::SaveGame(Action onSuccess, Action onFailure) {
    if (!Begin("SaveGame", std::move(onSuccess), std::move(onFailure))) return;
    Session& session = Game::instance->session;
    // Both stamps must be set before Save makes the text, since MergeWithRemote later compares
    // them to choose a copy.
    session.timeStamp = FormatSaveTime(Application::localNow());
    session.uid = userId();
    const std::string text = session.Save();

    // If the device refuses it, the save has failed, but the service may as well have its copy.
    std::optional<Failure> failure;
    if (!Preferences::SetString(playerKey(), text)) failure = Failure::Storage;

    if (Connector().isLoggedIn() && Connector().isConnected()) {
        Log::Info("[SaveManager][SaveGame] User is logged in, attempting to send save to server...");
        // An upload does not make up for a device that refused. Device refused and upload done
        // ends in Storage, device written and upload failed in Service, and both failed in
        // Storage.
        Connector().SaveGame(text, Ending(UPLOADED, failure), Ending(NOT_UPLOADED, failure.value_or(Failure::Service)));
    } else if (isPartnerUser()) {
        const Action failed = Ending("[SaveManager][SaveGame] Failed to save Plexa game.", Failure::Service);
        if (!Partner().Save(text, Ending("[SaveManager][SaveGame] Plexa game saved.", failure), failed)) failed();
    } else if (isAnonymous()) {
        Log::Info("[SaveManager][SaveGame] User is NOT logged in, saving to local slot 1 (anonymous user).");
        End(failure);
    } else {
        Log::Info("[SaveManager][SaveGame] User was PREVIOUSLY logged in, saving to local slot 2 (logged in user).");
        // A user whose login stands but whose connection is down still gets an upload attempt. The
        // operation does not wait for it and ends with the device's result.
        if (Connector().isLoggedIn()) UploadWhenReconnected(text);
        End(failure);
    }
}

void SaveManager::UploadWhenReconnected(const std::string& text) {
    const auto logging = [](const char* line) { return [line] { Log::Write(LogKind::Info, line); }; };
    // The lambda holds its own copy of the text, as the caller's string is gone when the heartbeat
    // answers. The results are only logged, because the callbacks and the busy flag may belong to
    // another operation by then.
    Connector().Heartbeat([=] { Connector().SaveGame(text, logging(UPLOADED), logging(NOT_UPLOADED)); }, {});
}

void SaveManager::ClearGame(Action onSuccess, Action onFailure) {
    if (!Begin("ClearGame", std::move(onSuccess), std::move(onFailure))) return;
    // The slot goes first. If the device refuses, the operation ends before the partner's copy is
    // touched.
    if (!Preferences::DeleteKey(playerKey())) return End(Failure::Storage);

    if (isPartnerUser()) {
        Log::Info("[SaveManager][ClearGame] Clearing remote Plexa game...");
        const Action failed = Ending("[SaveManager][ClearGame] Failed to clear remote game.", Failure::Service);
        // Clearing at the partner means writing the empty game over the saved one.
        if (!Partner().NewGame(Ending("[SaveManager][ClearGame] Cleared remote game."), failed)) failed();
        return;
    }
    // The service drops its own copy when it hears that the game is complete.
    Log::Info("[SaveManager][ClearGame] {}",
              isAnonymous() ? "Cleared local game." : "Clearing local logged in Varnel game...");
    End(std::nullopt);
}

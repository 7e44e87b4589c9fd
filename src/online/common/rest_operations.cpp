// What each operation of the RestConnector sends, and what it makes of the reply.
#include <charconv>

#include "engine/util/log.h"
#include "engine/util/strings.h"
#include "online/common/request_frame.h"
#include "online/common/rest_connector.h"

namespace {

using CallResult = RestConnector::CallResult;

// The whole text has to be one number that fits 64 bits: 1700000000 is read, while an empty text,
// 17x or a leading blank gives nothing.
std::optional<int64_t> ParseDate(const std::string& text) {
    int64_t date = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), date);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(date) : std::nullopt;
}

}  // namespace

void RestConnector::Login(const std::string& username, const std::string& password, Callback onSuccess,
                          Callback onFailure) {
    if (!RequireConnection(onFailure)) return;
    const JsonNode args = JsonNode().Set("username", username).Set("password", password);
    const Caller caller{onSuccess, onFailure};
    CallMethod({"user.login", args, caller, EmptyReply::DropsConnection, &RestConnector::Login_Success,
                &RestConnector::Login_Failure});
}

bool RestConnector::Login_Success(const JsonNode& reply) {
    // The uid is tested first because TakeSession also accepts a session without a user, and would
    // have replaced the current one by then.
    if (reply["user"]["uid"].AsInt() == 0 || !TakeSession(reply)) return false;
    RememberLogin(reply);
    onLogin.Raise();
    return true;
}

CallResult RestConnector::Login_Failure(const std::string& error) {
    _uid = 0;
    Log::Info("[VarnelConnector] Login Failed: {}", error);
    return HandleLoginRefused(error);
}

// Session id and uid are cleared before the events, whose handlers therefore see nobody logged in.
// ForgetLogin comes last, so the stored login goes only after onLogout.
void RestConnector::Logout() {
    _sessid.clear();
    _uid = 0;
    SetConnected(false);
    onLogout.Raise();
    ForgetLogin();
}

// The psid comes from StartNewGame or ResumeGame, so one of them has to succeed before this.
void RestConnector::StartHeartbeat() {
    if (_psid == NONE) return Log::Error("[VarnelConnector] Must have a valid psid!");
    const auto interval = static_cast<float>(_heartbeatInterval);
    _heartbeat.Replace(this, Repeat(interval, interval, [this] { RepeatingHeartbeat(); }));
}

void RestConnector::RepeatingHeartbeat() {
    // A beat that falls due during another call is left out rather than queued, so beats cannot
    // pile up behind a slow one; the next interval tries again.
    if (!_inFlight) Heartbeat({}, [](CallResult) { Log::Info("[VarnelConnector] Heartbeat failed!"); });
}

void RestConnector::Heartbeat(Callback onSuccess, Callback onFailure) {
    const Caller caller{onSuccess, onFailure};
    // Asks for a play session but not for a connection, since a beat that succeeds marks the
    // connection as up again.
    if (_psid == NONE) {
        Log::Error("[VarnelConnector] Must have a valid psid!");
        return caller.Notify(CallResult::Error_Unknown);
    }
    const JsonNode args = JsonNode().Set("psid", _psid).Set("time", RequestFrame::generateTimestamp(now()));
    CallMethod({"tracking.heartbeat", args, caller, EmptyReply::DropsConnection, &RestConnector::HeartBeat_Success,
                &RestConnector::HeartBeat_Failure});
}

bool RestConnector::HeartBeat_Success(const JsonNode&) {
    SetConnected(true);
    return true;
}

// Keeps the uid, unlike Connect_Failure. After this the beats stay off until StartHeartbeat is
// called again.
CallResult RestConnector::HeartBeat_Failure(const std::string&) {
    StopHeartbeat();
    SetConnected(false);
    return CallResult::Error_Unknown;
}

void RestConnector::RegisterStats(Callback onSuccess, Callback onFailure) {
    if (!RequireConnection(onFailure)) return;
    const JsonNode args = JsonNode().Set("stats", _stats.Definitions());
    const Caller caller{onSuccess, onFailure};
    CallMethod({"tracking.registerStats", args, caller, EmptyReply::DropsConnection,
                &RestConnector::RegisterStats_Success, &RestConnector::RegisterStats_Failure});
}

bool RestConnector::RegisterStats_Success(const JsonNode& reply) { return _areStatsRegistered = _stats.TakeIds(reply); }

CallResult RestConnector::RegisterStats_Failure(const std::string& error) {
    Log::Info("[VarnelConnector] Register stats fail:{}", error);
    // SetStat and CommitStats now refuse to work until a later registration succeeds, even if an
    // earlier one had.
    _areStatsRegistered = false;
    return CallResult::Error_Unknown;
}

void RestConnector::SetStat(const std::string& name, JsonNode value) {
    // Without a connection the value is dropped in silence, not kept for later, so the caller has
    // to set it again.
    if (!_isConnected) return;
    if (!_areStatsRegistered) return Log::Error("[VarnelConnector] Stats must be registered first!");
    const StatTable::Stat* stat = _stats.Find(name);
    if (!stat) return Log::Error("[VarnelConnector] Stat '{}' does not exist!", name);
    _stats.Stage(*stat, std::move(value));
}

void RestConnector::CommitStats(Callback onSuccess, Callback onFailure) {
    if (!RequireConnection(onFailure)) return;
    const Caller caller{onSuccess, onFailure};
    if (!_areStatsRegistered) {
        Log::Error("[VarnelConnector] Stats must be registered first!");
        return caller.Notify(CallResult::Error_Unknown);
    }
    if (!_stats.hasStaged()) {
        Log::Info("[VarnelConnector] No stats have changed!");
        return caller.Notify(CallResult::Success);
    }
    const JsonNode args = JsonNode().Set("psid", _psid).Set("stats", _stats.Staged());
    CallMethod({"tracking.saveStats", args, caller, EmptyReply::DropsConnection, &RestConnector::CommitStats_Success,
                &RestConnector::CommitStats_Failure});
}

bool RestConnector::CommitStats_Success(const JsonNode&) {
    // Hands over the values that this call carried instead of clearing the table, because SetStat
    // may have staged others since. If 5 was sent and 7 was set while waiting, the table is told
    // of the 5 only.
    _stats.Unstage(_inFlight->args["stats"]);
    Log::Info("[VarnelConnector] Committed stats!");
    return true;
}

CallResult RestConnector::CommitStats_Failure(const std::string& error) {
    // Nothing is unstaged here, so the values remain for the next commit.
    Log::Info("[VarnelConnector] Commit stats failed:{}", error);
    return CallResult::Error_Unknown;
}

void RestConnector::CheckForSaves(Callback onSuccess, Callback onFailure) {
    if (!RequireConnection(onFailure)) return;
    const JsonNode args = JsonNode().Set("uid", _uid);
    const Caller caller{onSuccess, onFailure};
    CallMethod({"tracking.listSaves", args, caller, EmptyReply::Fails, &RestConnector::CheckForSaves_Success,
                &RestConnector::CheckForSaves_Failure});
}

bool RestConnector::CheckForSaves_Success(const JsonNode& reply) {
    if (reply.kind() != JsonNode::Kind::Array) return false;
    int newest = NONE;
    // Starts below zero so that a save dated 0 still counts.
    int64_t newestDate = -1;
    for (const JsonNode& save : reply.items()) {
        const std::optional<int> gsid = ParseInt(save["gsid"].AsText());
        const std::optional<int64_t> date = ParseDate(save["modifiedDate"].AsText());
        // One unreadable entry rejects the whole list, and the earlier _gsid survives, as it is
        // written only after the loop.
        if (!gsid || !date) return false;
        // Only a later date replaces the choice, so of equal dates the first listed wins. Saves 7,
        // 9 and 4 dated 100, 250 and 250 give 9; an empty list gives NONE and still succeeds.
        if (*date > newestDate) std::tie(newest, newestDate) = std::pair(*gsid, *date);
    }
    _gsid = newest;
    return true;
}

CallResult RestConnector::CheckForSaves_Failure(const std::string& error) {
    // An empty reply is taken to mean no saves, though the caller still hears a failure. After
    // other errors the save found earlier remains.
    if (error == EMPTY_RESPONSE) _gsid = NONE;
    Log::Info("[VarnelConnector] CheckForSaves failed: {}", error);
    return CallResult::Error_Unknown;
}

bool RestConnector::TakePlaySession(const JsonNode& reply) {
    const std::optional<int> psid = ParseInt(reply["psid"].AsText());
    if (psid) _psid = *psid;
    return psid.has_value();
}

void RestConnector::StartNewGame(Callback onSuccess, Callback onFailure) {
    if (!RequireConnection(onFailure)) return;
    const JsonNode args = JsonNode().Set("version", _gameVersion);
    const Caller caller{onSuccess, onFailure};
    CallMethod({"tracking.startGame", args, caller, EmptyReply::Fails, &RestConnector::StartNewGame_Success,
                &RestConnector::StartNewGame_Failure});
}

bool RestConnector::StartNewGame_Success(const JsonNode& reply) {
    if (!TakePlaySession(reply)) return false;
    // The old save is let go only once the new play session is in hand, so a refused start still
    // leaves it to be resumed. From here hasSave answers false until CheckForSaves finds one.
    _gsid = NONE;
    _loadedSave.reset();
    return true;
}

CallResult RestConnector::StartNewGame_Failure(const std::string& error) {
    Log::Error("[VarnelConnector] StartNewGame failed: {}", error);
    return CallResult::Error_Unknown;
}

void RestConnector::ResumeGame(Callback onSuccess, Callback onFailure) {
    const Caller caller{onSuccess, onFailure};
    if (!_isConnected) return caller.Notify(CallResult::Error_Unknown);
    // _gsid is set by CheckForSaves, which therefore has to find a save first.
    const JsonNode args = JsonNode().Set("gsid", _gsid).Set("version", _gameVersion);
    CallMethod({"tracking.resumeGame", args, caller, EmptyReply::Fails, &RestConnector::ResumeGame_Success,
                &RestConnector::ResumeGame_Failure});
}

bool RestConnector::ResumeGame_Success(const JsonNode& reply) {
    // SaveGame sends its text under state.data, but here it comes back one level deeper.
    const JsonNode& data = reply["state"]["data"]["data"];
    if (!data.exists() || !TakePlaySession(reply)) return false;
    _loadedSave = data.AsText();
    return true;
}

CallResult RestConnector::ResumeGame_Failure(const std::string& error) {
    // Without this, hasLoadedSaveData would go on offering a save from an earlier resume.
    _loadedSave.reset();
    Log::Error("[VarnelConnector] ResumeGame failed: {}", error);
    return CallResult::Error_Unknown;
}

void RestConnector::SaveGame(const std::string& data, Callback onSuccess, Callback onFailure) {
    if (!RequireConnection(onFailure)) return;
    const JsonNode args =
        JsonNode().Set("psid", _psid).Set("state", JsonNode().Set("data", data)).Set("format", _serialVersion);
    const Caller caller{onSuccess, onFailure};
    // With no success delegate, an empty body or any JSON confirms the save; a body that is not
    // JSON fails it.
    CallMethod({"tracking.saveState", args, caller, EmptyReply::Succeeds, nullptr, &RestConnector::SaveGame_Failure});
}

CallResult RestConnector::SaveGame_Failure(const std::string& error) {
    Log::Error("[VarnelConnector] SaveGame failed: {}", error);
    return CallResult::Error_Unknown;
}

void RestConnector::CompleteGame(float score, Callback onSuccess, Callback onFailure) {
    const Caller caller{onSuccess, onFailure};
    if (!isLoggedIn()) return caller.Notify(CallResult::Error_NoUser);
    JsonNode args = JsonNode().Set("psid", _psid).Set("score", score);
    // The base class offers no stats, and the member is then left out rather than sent empty.
    if (const JsonNode stats = completionStats(); stats.exists()) args.Set("stats", stats);
    args.Set("time", RequestFrame::generateTimestamp(now()));
    CallMethod({"tracking.completeGame", args, caller, EmptyReply::Succeeds, &RestConnector::CompleteGame_Success,
                &RestConnector::CompleteGame_Failure});
}

bool RestConnector::CompleteGame_Success(const JsonNode&) {
    Log::Info("[VarnelConnector] CompleteGame success.");
    // Runs before the caller's onSuccess, and after an empty reply too.
    HandleGameCompleted();
    return true;
}

CallResult RestConnector::CompleteGame_Failure(const std::string& error) {
    Log::Error("[VarnelConnector] CompleteGame failed: {}", error);
    return CallResult::Error_Unknown;
}

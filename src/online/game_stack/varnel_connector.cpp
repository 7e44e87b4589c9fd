/*
 * Adapts the shared REST connector to callers that pass plain actions: its operations wrap them in
 * callbacks that drop the result code, and hand the work to the base class. The configuration
 * arrives later than it is asked for, so its callbacks wait in one slot until a file or an outside
 * caller delivers the text. RememberLogin stores a verified user's login in the preferences, and
 * cookie() and HandleSessionResumed read it back from there.
 */
#include "online/game_stack/varnel_connector.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/platform/application.h"
#include "engine/platform/network.h"
#include "engine/platform/preferences.h"
#include "engine/util/log.h"
#include "engine/util/utf8.h"

namespace {

// Text rather than a number, because it is compared with the keys of a JSON object.
constexpr const char* UNVERIFIED_ROLE = "10";
constexpr const char* COMPLETION_SID = "58";
// Far longer than a name that anybody types, and short enough to leave the welcome prompt whole on the screen.
constexpr size_t LONGEST_NAME = 60;

RestConnector::Callback Plain(Action action) {
    // An empty action has to stay an empty callback: a wrapper around it would look usable and
    // then call nothing.
    if (!action) return nullptr;
    return [action = std::move(action)](RestConnector::CallResult) { action(); };
}

}  // namespace

void VarnelConnector::Describe(Fields& fields) {
    RestConnector::Describe(fields);
    fields("sessionKey", _sessionKey);
    fields("cookieKey", _cookieKey);
    fields("displayNameKey", _displayNameKey);
}

void VarnelConnector::OnCreate() {
    RestConnector::OnCreate();
    instance = this;
}

void VarnelConnector::LoadConfig(const std::string& fileName, Action onSuccess, Action onFailure) {
    // The callbacks are stored before the read starts, so they are in place whenever the reply
    // comes.
    LoadConfigWebGL(std::move(onSuccess), std::move(onFailure));
    Log::Info("[VarnelConnector] Requesting config from {}/{}", Network::streamingAssetsPath(), fileName);
    Network::ReadStreamingAsset(fileName, this, [this](const HttpReply& file) {
        if (file.ok()) return LoadConfig_Success(file.body);
        Log::Error("[VarnelConnector] Config failed to load: {}", file.error);
        // The slot is emptied before the callback runs. A callback that starts another load can
        // then store its own pair without having it wiped afterwards.
        std::exchange(_configCaller, {}).Notify(CallResult::Error_Unknown);
    });
}

void VarnelConnector::LoadConfigWebGL(Action onSuccess, Action onFailure) {
    _configCaller = {Plain(onSuccess), Plain(onFailure)};
}

void VarnelConnector::LoadConfig_Success(const std::string& text) {
    const std::optional<JsonNode> config = ReadConfig(text);
    // Text that cannot be read leaves the earlier domain and address in force. The domain is the
    // one value taken from the text; the address comes from LiveUrl.
    if (config) {
        _domain = (*config)["domain"].AsText();
        _url = LiveUrl();
    }
    std::exchange(_configCaller, {}).Notify(config ? CallResult::Success : CallResult::Error_Disconnected);
}

void VarnelConnector::LoadConfig_Failure(const std::string& error) {
    std::exchange(_configCaller, {}).Notify(LogConfigFailure(error));
}

void VarnelConnector::Connect(Action onSuccess, Action onFailure) {
    // Withholding the success callback while connected keeps a repeated call from announcing
    // success again.
    RestConnector::Connect(isConnected() ? nullptr : Plain(onSuccess), Plain(onFailure));
}

void VarnelConnector::Login(const std::string& username, const std::string& password, Action onSuccess,
                            Action onFailure) {
    RestConnector::Login(username, password, Plain(onSuccess), Plain(onFailure));
}

void VarnelConnector::LogoutOnVarnel(Action onSuccess, Action onFailure) {
    CallMethod({"user.logout", {}, {Plain(onSuccess), Plain(onFailure)}, EmptyReply::Succeeds});
}

void VarnelConnector::Heartbeat(Action onSuccess, Action onFailure) {
    RestConnector::Heartbeat(Plain(onSuccess), Plain(onFailure));
}

void VarnelConnector::RegisterStats(Action onSuccess, Action onFailure) {
    RestConnector::RegisterStats(Plain(onSuccess), Plain(onFailure));
}

void VarnelConnector::SetStat(const std::string& name, JsonNode value) {
    const StatTable::Stat* stat = _stats.Find(name);
    const std::optional<int> number = ParseInt(value.AsText());
    // Three things must hold before the value is rewritten: the stat is in the table, it is a
    // count, and its text reads as an integer. The text "5" then goes out as a bare 5; anything
    // else is passed on as it came.
    if (stat && stat->statType == StatDef::Type::Count && number) value = JsonNode::Bare(std::to_string(*number));
    RestConnector::SetStat(name, std::move(value));
}

void VarnelConnector::CommitStats(Action onSuccess, Action onFailure) {
    // The base class is still called here, only without callbacks. When there is no connection the
    // callbacks do go along, whatever is registered or staged.
    if (isConnected() && !(_areStatsRegistered && _stats.hasStaged())) return RestConnector::CommitStats({}, {});
    RestConnector::CommitStats(Plain(onSuccess), Plain(onFailure));
}

void VarnelConnector::CheckForSaves(Action onSuccess, Action onFailure) {
    RestConnector::CheckForSaves(Plain(onSuccess), Plain(onFailure));
}

void VarnelConnector::StartNewGame(Action onSuccess, Action onFailure) {
    RestConnector::StartNewGame(Plain(onSuccess), Plain(onFailure));
}

void VarnelConnector::ResumeGame(Action onSuccess, Action onFailure) {
    RestConnector::ResumeGame(Plain(onSuccess), Plain(onFailure));
}

void VarnelConnector::SaveGame(const std::string& data, Action onSuccess, Action onFailure) {
    RestConnector::SaveGame(data, Plain(onSuccess), Plain(onFailure));
}

void VarnelConnector::CompleteGame(float score, Action onSuccess, Action onFailure) {
    RestConnector::CompleteGame(score, Plain(onSuccess), Plain(onFailure));
}

std::string VarnelConnector::storedDisplayName() const {
    // Decoding first makes the limit count characters, so the cut cannot fall between the bytes of
    // one.
    const std::u32string stored = Utf8::Decode(Preferences::GetString(_displayNameKey));
    std::u32string name;
    for (const char32_t character : stored) {
        // Drops the control characters below 0x20 and from 0x7F to 0x9F.
        if (character >= 0x20 && (character < 0x7F || character >= 0xA0)) name += character;
    }
    // A name of 60 characters stays whole; one of 61 keeps its first 60 and gains an ellipsis.
    if (name.size() > LONGEST_NAME) name = name.substr(0, LONGEST_NAME) + U'\u2026';
    if (name != stored) Log::Warning("[VarnelConnector] The stored name is damaged, so it is shown mended.");
    return Utf8::Encode(name);
}

DateTime VarnelConnector::now() const { return Application::localNow(); }

std::string VarnelConnector::cookie(bool connecting) const {
    // Both halves must be stored, or there is no pair to send. Calls other than the connecting one
    // get no cookie from here.
    if (!connecting || !Preferences::HasKey(_sessionKey) || !Preferences::HasKey(_cookieKey)) return "";
    return Preferences::GetString(_cookieKey) + "=" + Preferences::GetString(_sessionKey);
}

JsonNode VarnelConnector::ComposeBody(const std::string&, JsonNode frame, JsonNode args) const {
    return Joined(std::move(frame), args);
}

void VarnelConnector::HandleSessionResumed(const JsonNode&) {
    // Without a stored login a resumed session changes nothing here: the user does not become
    // verified, and no login is announced.
    if (!Preferences::HasKey(_sessionKey)) return;
    _isVerified = true;  // No other login is ever stored.
    onLogin.Raise();
}

void VarnelConnector::RememberLogin(const JsonNode& reply) {
    // The role numbers are the keys of the object, not its values, so {"10": "x"} marks an
    // unverified account.
    const std::vector<std::string>& roles = reply["user"]["roles"].keys();
    _isVerified = std::find(roles.begin(), roles.end(), UNVERIFIED_ROLE) == roles.end();
    if (!_isVerified) return;
    Preferences::SetString(_cookieKey, reply["session_name"].AsText());
    // The session comes from the base class's field, not from the reply, so that field must be
    // filled before this method is called.
    Preferences::SetString(_sessionKey, _sessid);
    Preferences::SetString(_displayNameKey, reply["user"]["name"].AsText());
}

// The cookie's name stays in the preferences. That does no more than take up space, since cookie()
// and HandleSessionResumed both need the session key that goes here.
void VarnelConnector::ForgetLogin() {
    Preferences::DeleteKey(_sessionKey);
    Preferences::DeleteKey(_displayNameKey);
}

JsonNode VarnelConnector::completionStats() const {
    // Builds a list with a single entry: [{"sid": "58", "value": "Yes"}].
    return JsonNode().Add(JsonNode().Set("sid", COMPLETION_SID).Set("value", "Yes"));
}

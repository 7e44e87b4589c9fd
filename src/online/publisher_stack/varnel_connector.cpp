/*
 * Implements the publisher library's client of the web service on top of the shared connector. The
 * login lives in one record that is read from the preferences on creation, rewritten after a login
 * or a resumed session, and removed by ForgetLogin. The cookie is built from that record, unless a
 * refused login has switched it off. ComposeBody joins each request's parts, and development
 * builds log the result with its secret fields masked.
 */
#include "online/publisher_stack/varnel_connector.h"

#include "engine/data/fields.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/util/log.h"
#include "engine/util/utf8.h"
#include "online/common/strict_json.h"

namespace Varnel {

namespace {

// The signature is among them because it does not cover the arguments: whoever read it could use it again.
JsonNode WithoutSecrets(JsonNode body) {
    for (const char* secret : {"password", "sessid", "hash"}) {
        // Only fields that are present get the mask, so the log still shows which of them the
        // request carried.
        if (body[secret].exists()) body.Set(secret, "********");
    }
    return body;
}

}  // namespace

JsonNode VarnelConnector::PersistentData::CopyTo(JsonNode object) const {
    // These names must match the ones in CopyFrom, or a stored login would come back empty at the
    // next start.
    return object.Set("cookie", m_Cookie).Set("session", m_Session).Set("displayName", m_DisplayName);
}

void VarnelConnector::PersistentData::CopyFrom(const JsonNode& object) {
    m_Cookie = object["cookie"].AsText();
    m_Session = object["session"].AsText();
    m_DisplayName = object["displayName"].AsText();
}

void VarnelConnector::Describe(Fields& fields) {
    RestConnector::Describe(fields);
    fields("persistentDataKey", _persistentDataKey);
    fields.Require("domain", _domain);
}

void VarnelConnector::OnCreate() {
    RestConnector::OnCreate();
    const std::optional<JsonNode> stored = JsonNode::Parse(Preferences::GetString(_persistentDataKey));
    if (stored) m_PersistentData.CopyFrom(*stored);
}

void VarnelConnector::StoreRecord() const {
    Preferences::SetString(_persistentDataKey, m_PersistentData.CopyTo().ToString());
}

void VarnelConnector::LoadConfig(Callback onSuccess, Callback onFailure) {
    Log::Info("[VarnelConnector] Using live REST url.");
    _url = LiveUrl();
    Caller{onSuccess, onFailure}.Notify(CallResult::Success);
}

VarnelConnector::CallResult VarnelConnector::LoadConfig_Success(const std::string& text) {
    const std::optional<JsonNode> config = ReadConfig(text);
    if (!config) return CallResult::Error_Disconnected;
    _domain = (*config)["domain"].AsText();
    _url = Trusted((*config)["restUrl"].AsText());
    // A readable text without a usable address gets a different code from an unreadable one, which
    // returns earlier and leaves domain and address alone.
    return _url.empty() ? CallResult::Error_Unknown : CallResult::Success;
}

void VarnelConnector::HeartbeatCanSkip(Callback onSuccess, Callback onFailure) {
    // While another request is running nothing is sent and neither callback runs, so a caller must
    // not wait for one.
    if (!requestInProgress()) Heartbeat(std::move(onSuccess), std::move(onFailure));
}

void VarnelConnector::SaveGame(const std::string& data, Callback onSuccess, Callback onFailure) {
    // Taken over before the service answers and kept whatever the answer is.
    if (isConnected()) _loadedSave = data;
    RestConnector::SaveGame(data, std::move(onSuccess), std::move(onFailure));
}

DateTime VarnelConnector::now() const { return Application::utcNow(); }

std::string VarnelConnector::cookie(bool) const {
    const PersistentData& record = m_PersistentData;
    // The parameter is ignored: connecting or not, the cookie goes out when sending is on and both
    // halves are known.
    if (!_sendsCookie || !record.HasCookie() || !record.HasSession()) return "";
    return record.m_Cookie + "=" + record.m_Session;
}

JsonNode VarnelConnector::ComposeBody(const std::string& method, JsonNode frame, JsonNode args) const {
    // The arguments come first and the frame after them.
    JsonNode body = Joined(std::move(args), frame);
    if (Application::isDevelopmentBuild()) {
        Log::Info("[VarnelConnector] Sending request {}:\n{}", method, ToIndentedJson(WithoutSecrets(body)));
    }
    return body;
}

void VarnelConnector::HandleSessionResumed(const JsonNode& user) {
    // Only the name is refreshed; cookie and session stay as they were stored. The record is
    // written before the event, so listeners find it up to date.
    m_PersistentData.m_DisplayName = user["name"].AsText();
    StoreRecord();
    onLogin.Raise();
}

void VarnelConnector::RememberLogin(const JsonNode& reply) {
    // The base class must have put the new session into its field by now, because it is not read
    // from the reply here.
    m_PersistentData = {reply["session_name"].AsText(), _sessid, reply["user"]["name"].AsText()};
    _sendsCookie = true;
    StoreRecord();
}

VarnelConnector::CallResult VarnelConnector::HandleLoginRefused(const std::string& error) {
    // Holds the cookie back without erasing the record. RememberLogin switches it on again.
    _sendsCookie = false;
    // Each platform has its own words for the status with which the service turns an unverified account away.
    for (const char* sign : {"403", "forbidden", "filenotfoundexception"}) {
        // The text is lowered first, so the signs must be in lower case. "403 Forbidden" means an
        // unverified user, while "401 Unauthorized" matches no sign and ends as invalid
        // credentials.
        if (Contains(Utf8::ToLower(error), sign)) return CallResult::Error_UnverifiedUser;
    }
    return CallResult::Error_InvalidCredentials;
}

void VarnelConnector::ForgetLogin() {
    // Clearing the preferences alone would leave the cookie in use until the next start.
    m_PersistentData.ClearAll();
    Preferences::DeleteKey(_persistentDataKey);
}

}  // namespace Varnel

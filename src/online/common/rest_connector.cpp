// The connection and the queue. The operations are in rest_operations.cpp.
#include "online/common/rest_connector.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/data/fields.h"
#include "engine/platform/application.h"
#include "engine/platform/network.h"
#include "engine/util/log.h"
#include "online/common/request_frame.h"
#include "online/common/strict_json.h"

namespace {

// Ends in the middle of a path segment, which MakePost completes: system.connect is posted to
// /services/rest/service_system/connect.
constexpr const char* REST_PATH = "/services/rest/service_";

// Passwords travel in the body, so plain HTTP may only go to this very machine.
bool IsSecure(std::string_view origin) {
    for (const std::string_view local : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (!origin.starts_with(local)) continue;
        // What follows the host name up to the next slash must be nothing or a port, so
        // localhost:8080 passes, while localhostile leaves "ile" and is refused.
        const std::string_view port = Split(origin.substr(local.size()), '/').front();
        return port.empty() || (port[0] == ':' && ParseInt(port.substr(1)));
    }
    return origin.starts_with("https://");
}

// A stored login is read back from the device, where it may have been damaged: only a well-formed "name=value"
// may become a header, or one bad record would keep every connect from going out.
bool IsWellFormedCookie(std::string_view cookie) {
    constexpr size_t LONGEST = 4096;
    const size_t equals = cookie.find('=');
    // The first equals sign parts name from value, and both need at least one character. These
    // checks come first because the ranges below are built from its position, which npos would put
    // far outside the text.
    if (cookie.size() > LONGEST || equals == 0 || equals == std::string_view::npos || equals + 1 == cookie.size()) {
        return false;
    }
    const auto isNameChar = [](unsigned char c) {
        return std::isalnum(c) ||
               std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
    };
    // Blanks, control characters and semicolons are out, so a value can neither break the header
    // line nor add a second cookie. Further equals signs are allowed: a=b= passes.
    const auto isValueChar = [](unsigned char c) {
        return c > 0x20 && c < 0x7f && c != '"' && c != ',' && c != ';' && c != '\\';
    };
    return std::all_of(cookie.begin(), cookie.begin() + static_cast<std::ptrdiff_t>(equals), isNameChar) &&
           std::all_of(cookie.begin() + static_cast<std::ptrdiff_t>(equals) + 1, cookie.end(), isValueChar);
}

}  // namespace

void RestConnector::Caller::Notify(CallResult result) const {
    const Callback& callback = result == CallResult::Success ? onSuccess : onFailure;
    if (callback) LogExceptions([&] { callback(result); });
}

void RestConnector::Describe(Fields& fields) {
    fields("heartbeatInterval", _heartbeatInterval);
    fields("connectTimeout", _connectTimeout);
    fields("callTimeout", _callTimeout);
    fields("gameVersion", _gameVersion);
    fields("serialVersion", _serialVersion);
    fields("statDefinitions", _statDefinitions);
    // SetStat looks a statistic up by its name, so a name may stand for one definition only. The
    // check matters just when definitions are read in.
    if (!fields.reading()) return;

    std::set<std::string> names;
    for (const StatDef& definition : _statDefinitions) {
        if (!names.insert(definition.name).second) fields.Fail("two statistics are named '" + definition.name + "'");
    }
}

std::string RestConnector::LiveUrl() {
    std::string origin = Application::deployment().serviceUrl;
    while (origin.ends_with('/')) origin.pop_back();
    // An unset address skips Trusted and so logs no error; Connect takes an empty _url to mean
    // offline play.
    return origin.empty() ? "" : Trusted(origin + REST_PATH);
}

std::string RestConnector::Trusted(std::string url) {
    if (IsSecure(url)) return url;
    Log::Error("[VarnelConnector] The service's address has to begin with https://");
    return "";
}

std::optional<JsonNode> RestConnector::ReadConfig(const std::string& text) {
    std::optional<JsonNode> config = ParseStrictJson(text);
    // The domain is part of every signature, so an object with a blank one is turned down like
    // text that is not JSON.
    if (config && !(*config)["domain"].AsText().empty()) {
        Log::Info("[VarnelConnector] LoadConfig Success!{}", Trim(text));
        return config;
    }
    Connect_Failure(text.empty() ? EMPTY_RESPONSE : UNEXPECTED_RESPONSE);
    return std::nullopt;
}

RestConnector::CallResult RestConnector::LogConfigFailure(const std::string& error) {
    if (error.empty()) return Connect_Failure(EMPTY_RESPONSE);
    Log::Error("[VarnelConnector] LoadConfig failed:{}", error);
    return CallResult::Error_Unknown;
}

JsonNode RestConnector::Joined(JsonNode first, const JsonNode& second) {
    for (const std::string& key : second.keys()) first.Set(key, second[key]);
    return first;
}

void RestConnector::SetConnected(bool connected) {
    // The new state is stored before the event is raised, so a handler already sees it, and a
    // second call with the same value raises nothing.
    if (std::exchange(_isConnected, connected) != connected) (connected ? onConnected : onDisconnected).Raise();
}

void RestConnector::Connect(Callback onSuccess, Callback onFailure) {
    // A connect does not occupy _inFlight, so its delegates must not read it; the lambda for the
    // reply keeps its own copy of this request.
    const Request request{.methodName = "system.connect",
                          .caller = {std::move(onSuccess), std::move(onFailure)},
                          .successDelegate = &RestConnector::Connect_Success,
                          .failDelegate = &RestConnector::Connect_Failure};
    if (_isConnected) {
        Log::Error("[VarnelConnector] already connected!");
        request.caller.Notify(CallResult::Success);
    } else if (_url.empty()) {
        Log::Info("[VarnelConnector] No service is configured; playing offline.");
        request.caller.Notify(CallResult::Error_Disconnected);
    } else {
        // The service wants a body, and takes a single zero byte for one.
        Network::Send(MakePost(request.methodName, std::string(1, '\0'), true), this,
                      [this, request](const HttpReply& reply) { request.caller.Notify(Conclude(request, reply)); });
    }
}

// TakeSession goes first so that handlers of onConnected find uid and session id in place.
// HandleSessionResumed follows only for a user, as a uid of 0 means a session without one.
bool RestConnector::Connect_Success(const JsonNode& reply) {
    if (!TakeSession(reply)) return false;
    SetConnected(true);
    if (isLoggedIn()) HandleSessionResumed(reply["user"]);
    return true;
}

RestConnector::CallResult RestConnector::Connect_Failure(const std::string& error) {
    Log::Error("[VarnelConnector] Connect failed: {}", error);
    _uid = 0;
    SetConnected(false);
    return CallResult::Error_Disconnected;
}

bool RestConnector::TakeSession(const JsonNode& reply) {
    if (reply["sessid"].AsText().empty()) return false;
    _sessid = reply["sessid"].AsText();
    _uid = reply["user"]["uid"].AsInt();
    return true;
}

// Unlike Logout, this keeps the session id and uid, so isLoggedIn may stay true.
void RestConnector::Disconnect() {
    if (!_isConnected) return Log::Error("[VarnelConnector] already disconnected!");
    StopHeartbeat();
    SetConnected(false);
}

bool RestConnector::RequireConnection(const Callback& onFailure) {
    if (_isConnected) return true;
    // Runs before the operation returns, so whoever starts one must be ready for the callback at
    // once.
    if (onFailure) onFailure(CallResult::Error_Disconnected);
    return false;
}

void RestConnector::CallMethod(Request request) {
    if (_inFlight) {
        Log::Info("[VarnelConnector] {} already in progress! Queued {}.", _inFlight->methodName, request.methodName);
        _requestQueue.push_back(std::move(request));
        return;
    }
    // The frame is made on sending, not on queueing, so a call that waited gets a fresh time stamp
    // and nonce and the session id of this moment. Its args were fixed when it was requested.
    const RequestFrame frame{RequestFrame::generateTimestamp(now()), _domain, RequestFrame::generateNonce(), _sessid};
    const std::string& method = _inFlight.emplace(std::move(request)).methodName;
    const JsonNode body = ComposeBody(method, frame.Sign(Application::deployment().apiKey, method), _inFlight->args);
    Network::Send(MakePost(method, body.ToString(), false), this, Bind(this, &RestConnector::HandleReply));
}

HttpRequest RestConnector::MakePost(const std::string& method, std::string body, bool connecting) const {
    HttpRequest post{.method = HttpRequest::Method::Post,
                     .url = _url + ReplaceAll(method, ".", "/"),
                     .headers = {{"Accept", "application/json"}, {"Content-Type", "application/json"}},
                     .body = std::move(body),
                     .timeoutSeconds = connecting ? _connectTimeout : _callTimeout};
    if (const std::string value = cookie(connecting); IsWellFormedCookie(value)) {
        post.headers.emplace_back("Cookie", value);
    } else if (!value.empty()) {
        Log::Warning("[VarnelConnector] The stored login is damaged, so {} goes out without it.", method);
    }
    return post;
}

void RestConnector::HandleReply(const HttpReply& reply) {
    // The request has to stay in _inFlight until Conclude is done, because CommitStats_Success
    // reads its args there. Calls made by handlers of events raised meanwhile, such as onLogin,
    // therefore join the queue.
    const CallResult result = Conclude(*_inFlight, reply);

    // The caller hears first, so that a call it makes in answer goes ahead of the queue.
    std::exchange(_inFlight, std::nullopt)->caller.Notify(result);
    if (_requestQueue.empty()) return;
    Request next = std::move(_requestQueue.front());
    _requestQueue.pop_front();
    CallMethod(std::move(next));
}

// A reply's own text is never passed on as an error: it could hold a session id, and errors are logged.
RestConnector::CallResult RestConnector::Conclude(const Request& request, const HttpReply& reply) {
    const auto fail = [&](const std::string& error) {
        return request.failDelegate ? (this->*request.failDelegate)(error) : CallResult::Error_Unknown;
    };
    if (!reply.ok()) return fail(reply.error);
    // This goes around the request's own failDelegate: a login with an empty reply ends in
    // Error_Disconnected and does not reach HandleLoginRefused.
    if (reply.body.empty() && request.emptyReply == EmptyReply::DropsConnection) return Connect_Failure(EMPTY_RESPONSE);
    if (reply.body.empty() && request.emptyReply == EmptyReply::Fails) return fail(EMPTY_RESPONSE);

    // An empty body gets this far only under EmptyReply::Succeeds, and the delegate then receives
    // an empty node.
    const std::optional<JsonNode> json = reply.body.empty() ? JsonNode() : ParseStrictJson(reply.body);
    // A delegate that answers false sends the request down the failure path, so it should refuse
    // before it changes any state.
    const bool understood = json && (!request.successDelegate || (this->*request.successDelegate)(*json));
    return understood ? CallResult::Success : fail(UNEXPECTED_RESPONSE);
}

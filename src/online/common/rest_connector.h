/// What the game's and the publisher library's clients of the web service share: the web session, the queue that
/// keeps one signed call in flight, and the operations. They differ in the steps left open at the bottom.
#pragma once

#include <deque>
#include <optional>

#include "engine/platform/date_time.h"
#include "engine/platform/http.h"
#include "engine/scene/component.h"
#include "online/common/stat_table.h"

class RestConnector : public Component {
public:
    enum class CallResult {
        Success,
        Error_Unknown,
        Error_Disconnected,
        Error_NoUser,
        Error_UnverifiedUser,
        Error_InvalidCredentials
    };
    using Callback = std::function<void(CallResult)>;
    using StatDef = ::StatDef;

    /// These two are raised only on a change.
    Event<> onConnected;
    Event<> onDisconnected;
    Event<> onLogin;
    Event<> onLogout;
    bool displayLoginPromo = true;

    bool isConnected() const { return _isConnected; }
    void SetConnected(bool connected);
    int uid() const { return _uid; }
    bool isLoggedIn() const { return _uid != 0; }
    /// Whether CheckForSaves found a saved game.
    bool hasSave() const { return _gsid != NONE; }
    bool hasLoadedSaveData() const { return _loadedSave.has_value(); }
    std::string loadedSaveData() const { return _loadedSave.value_or(""); }

    // Every operation ends in one of its two callbacks, either of which may be empty. One that cannot be sent, for
    // want of a connection, say, ends at once.

    /// Opens a web session, which belongs to the stored user if the service still knows them. It does not queue.
    void Connect(Callback onSuccess, Callback onFailure);
    void Disconnect();
    void Login(const std::string& username, const std::string& password, Callback onSuccess, Callback onFailure);
    /// Forgets the user on this device. The service is not told.
    void Logout();

    /// Keeps the play session alive, with a beat at every interval until one fails.
    void StartHeartbeat();
    void StopHeartbeat() { _heartbeat.Stop(); }
    void Heartbeat(Callback onSuccess, Callback onFailure);

    void RegisterStats(Callback onSuccess, Callback onFailure);
    /// Stages a value for the next commit.
    void SetStat(const std::string& name, JsonNode value);
    void CommitStats(Callback onSuccess, Callback onFailure);

    void CheckForSaves(Callback onSuccess, Callback onFailure);
    void StartNewGame(Callback onSuccess, Callback onFailure);
    void ResumeGame(Callback onSuccess, Callback onFailure);
    void SaveGame(const std::string& data, Callback onSuccess, Callback onFailure);
    void CompleteGame(float score, Callback onSuccess, Callback onFailure);

    void Describe(Fields& fields) override;

protected:
    static constexpr int NONE = -1;
    static inline const std::string EMPTY_RESPONSE = "Empty response from server.";
    static inline const std::string UNEXPECTED_RESPONSE = "Unexpected response from server.";

    struct Caller {
        /// Runs the callback that the result calls for.
        void Notify(CallResult result) const;

        Callback onSuccess;
        Callback onFailure;
    };

    enum class EmptyReply { DropsConnection, Fails, Succeeds };

    struct Request {
        std::string methodName;
        JsonNode args;
        Caller caller;
        EmptyReply emptyReply = EmptyReply::DropsConnection;
        /// Takes in the reply, or answers false when it is not what the method returns. Without one, any JSON will do.
        bool (RestConnector::*successDelegate)(const JsonNode& reply) = nullptr;
        CallResult (RestConnector::*failDelegate)(const std::string& error) = nullptr;
    };

    void OnCreate() override { _stats = StatTable(_statDefinitions); }

    /// The base of every method's address at the deployment's service; empty when there is none to trust.
    static std::string LiveUrl();
    /// The address itself if a password may be sent there; otherwise, with an error, the empty text.
    static std::string Trusted(std::string url);
    /// Sends the call, or queues it behind the one in flight.
    void CallMethod(Request request);
    bool requestInProgress() const { return _inFlight.has_value(); }
    /// Where a failed connect and most empty replies lead: the user is dropped, though the stored login stays.
    CallResult Connect_Failure(const std::string& error);
    /// The object in a configuration text; nothing, after Connect_Failure, when it names no signing domain.
    std::optional<JsonNode> ReadConfig(const std::string& text);
    CallResult LogConfigFailure(const std::string& error);
    /// The members of one object followed by those of the other.
    static JsonNode Joined(JsonNode first, const JsonNode& second);

    /// The clock of the time stamps.
    virtual DateTime now() const = 0;
    /// The value of the Cookie header, or the empty text for none.
    virtual std::string cookie(bool connecting) const = 0;
    virtual JsonNode ComposeBody(const std::string& method, JsonNode frame, JsonNode args) const = 0;

    /// A connect has come back with a user.
    virtual void HandleSessionResumed(const JsonNode& user) = 0;
    virtual void RememberLogin(const JsonNode& reply) = 0;
    virtual CallResult HandleLoginRefused(const std::string& /*error*/) { return CallResult::Error_InvalidCredentials; }
    virtual void ForgetLogin() = 0;
    /// What a completion reports beside the score, if anything.
    virtual JsonNode completionStats() const { return {}; }
    virtual void HandleGameCompleted() {}

    std::string _url;
    std::string _domain;
    std::string _sessid;
    std::optional<std::string> _loadedSave;
    StatTable _stats;
    bool _areStatsRegistered = false;

private:
    HttpRequest MakePost(const std::string& method, std::string body, bool connecting) const;
    CallResult Conclude(const Request& request, const HttpReply& reply);
    void HandleReply(const HttpReply& reply);
    /// Fails the caller at once unless connected.
    bool RequireConnection(const Callback& onFailure);
    void RepeatingHeartbeat();

    bool TakeSession(const JsonNode& reply);
    bool TakePlaySession(const JsonNode& reply);

    bool Connect_Success(const JsonNode& reply);
    bool Login_Success(const JsonNode& reply);
    CallResult Login_Failure(const std::string& error);
    bool HeartBeat_Success(const JsonNode& reply);
    CallResult HeartBeat_Failure(const std::string& error);
    bool RegisterStats_Success(const JsonNode& reply);
    CallResult RegisterStats_Failure(const std::string& error);
    bool CommitStats_Success(const JsonNode& reply);
    CallResult CommitStats_Failure(const std::string& error);
    bool CheckForSaves_Success(const JsonNode& reply);
    CallResult CheckForSaves_Failure(const std::string& error);
    bool StartNewGame_Success(const JsonNode& reply);
    CallResult StartNewGame_Failure(const std::string& error);
    bool ResumeGame_Success(const JsonNode& reply);
    CallResult ResumeGame_Failure(const std::string& error);
    CallResult SaveGame_Failure(const std::string& error);
    bool CompleteGame_Success(const JsonNode& reply);
    CallResult CompleteGame_Failure(const std::string& error);

    // In seconds.
    int _heartbeatInterval = 30;
    float _connectTimeout = 8;
    float _callTimeout = 15;

    std::string _gameVersion = "1.0";
    int _serialVersion = 1;
    std::vector<StatDef> _statDefinitions;

    bool _isConnected = false;
    int _uid = 0;
    int _gsid = NONE;  // The newest saved game.
    int _psid = NONE;  // The play session.
    RoutineHandle _heartbeat;
    std::optional<Request> _inFlight;
    std::deque<Request> _requestQueue;
};

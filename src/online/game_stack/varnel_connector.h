/// The game's client of the publisher's web service. It stamps calls with the local time, puts the frame ahead of the
/// arguments, and keeps a verified user's login in three stored preferences.
#pragma once

#include "online/common/rest_connector.h"

class VarnelConnector : public RestConnector {
public:
    static inline Handle<VarnelConnector> instance;

    bool isVerified() const { return _isVerified; }
    const std::string& Domain() const { return _domain; }
    const std::string& sessionKey() const { return _sessionKey; }
    const std::string& displayNameKey() const { return _displayNameKey; }
    /// The name stored under that key, fit for a line of text: without control characters, and cut short when it is
    /// longer than any account's. It came from outside: escape it before it goes into rich text.
    std::string storedDisplayName() const;

    /// Reads the signing domain from a file of the streaming folder.
    void LoadConfig(const std::string& fileName, Action onSuccess, Action onFailure);
    /// Waits for somebody else to hand the configuration to one of the next two.
    void LoadConfigWebGL(Action onSuccess, Action onFailure);
    void LoadConfig_Success(const std::string& text);
    void LoadConfig_Failure(const std::string& error);

    // The operations of RestConnector, for callers that have no use for a result code.

    /// Fails at once, without an error, when no service is configured. Runs neither callback when already connected.
    void Connect(Action onSuccess, Action onFailure);
    /// An unverified account is logged in too, but not remembered.
    void Login(const std::string& username, const std::string& password, Action onSuccess, Action onFailure);
    void LogoutOnVarnel(Action onSuccess, Action onFailure);
    void Heartbeat(Action onSuccess, Action onFailure);
    void CancelHeartbeat() { StopHeartbeat(); }
    void RegisterStats(Action onSuccess, Action onFailure);
    /// The value of a count goes out as a number.
    void SetStat(const std::string& name, JsonNode value);
    /// Runs neither callback before registration, or with nothing staged.
    void CommitStats(Action onSuccess = {}, Action onFailure = {});
    void CheckForSaves(Action onSuccess, Action onFailure);
    void StartNewGame(Action onSuccess, Action onFailure);
    void ResumeGame(Action onSuccess, Action onFailure);
    void SaveGame(const std::string& data, Action onSuccess, Action onFailure);
    void CompleteGame(float score, Action onSuccess, Action onFailure);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    DateTime now() const override;
    std::string cookie(bool connecting) const override;
    JsonNode ComposeBody(const std::string& method, JsonNode frame, JsonNode args) const override;
    void HandleSessionResumed(const JsonNode& user) override;
    void RememberLogin(const JsonNode& reply) override;
    void ForgetLogin() override;
    JsonNode completionStats() const override;

    std::string _sessionKey = "session";
    std::string _cookieKey = "cookie";
    std::string _displayNameKey = "player";

    bool _isVerified = false;
    Caller _configCaller;
};

/// The publisher library's client of the web service. It stamps calls with UTC, puts the arguments ahead of the frame,
/// and sends the cookie of its stored login with every request.
#pragma once

#include "online/common/rest_connector.h"

namespace Varnel {

class VarnelConnector : public RestConnector {
public:
    /// The login record, stored as one JSON text.
    struct PersistentData {
        bool HasCookie() const { return !m_Cookie.empty(); }
        bool HasSession() const { return !m_Session.empty(); }
        bool HasDisplayName() const { return !m_DisplayName.empty(); }
        void ClearAll() { *this = {}; }
        /// Writes the three members into the object, in their order, and gives it back.
        JsonNode CopyTo(JsonNode object = {}) const;
        /// A member that is missing reads as empty.
        void CopyFrom(const JsonNode& object);

        std::string m_Cookie;
        std::string m_Session;
        std::string m_DisplayName;
    };

    const std::string& displayUserName() const { return m_PersistentData.m_DisplayName; }

    /// There is no file to read, so this succeeds at once.
    void LoadConfig(Callback onSuccess, Callback onFailure);
    /// For a configuration that comes from elsewhere, with the members "domain" and "restUrl".
    CallResult LoadConfig_Success(const std::string& text);
    CallResult LoadConfig_Failure(const std::string& error) { return LogConfigFailure(error); }

    /// Does nothing, and runs neither callback, while another call is in flight.
    void HeartbeatCanSkip(Callback onSuccess, Callback onFailure);
    /// The text also becomes the loaded save.
    void SaveGame(const std::string& data, Callback onSuccess, Callback onFailure);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void StoreRecord() const;

    DateTime now() const override;
    std::string cookie(bool connecting) const override;
    JsonNode ComposeBody(const std::string& method, JsonNode frame, JsonNode args) const override;
    void HandleSessionResumed(const JsonNode& user) override;
    void RememberLogin(const JsonNode& reply) override;
    CallResult HandleLoginRefused(const std::string& error) override;
    void ForgetLogin() override;
    void HandleGameCompleted() override { _loadedSave.reset(); }

    std::string _persistentDataKey = "varnel.persistentdata";

    PersistentData m_PersistentData;
    /// A refused login stops the cookie for this run, but leaves the record.
    bool _sendsCookie = true;
};

}  // namespace Varnel

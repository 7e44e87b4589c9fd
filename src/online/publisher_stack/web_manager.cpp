// The boot, the user, the heartbeat and the statistics.
#include "online/publisher_stack/web_manager.h"

#include "engine/data/fields.h"
#include "engine/platform/application.h"
#include "engine/platform/network.h"
#include "engine/util/time.h"
#include "framework/toolkit/singleton.h"
#include "online/publisher_stack/callback_slot.h"
#include "online/publisher_stack/plexa_connector.h"
#include "online/publisher_stack/varnel_connector.h"

using Connector = Varnel::VarnelConnector;

void WebManager::Describe(Fields& fields) {
    // Both connectors are required, because other methods such as LogOut call them without
    // checking the handles.
    fields.Require("varnel", m_Varnel);
    fields.Require("plexa", m_Plexa);
    fields("disableVarnel", m_disableVarnel);
    fields("bootTimeout", bootTimeout);
}

void WebManager::OnCreate() { ClaimInstance(Instance, this); }

// Varnel wins when both connectors are logged in, and the id and name are written together in
// every branch so that they always belong to the same user. The result is a copy, not a live view,
// so the boot, the login and LogOut each call this again once the connectors have changed.
void WebManager::GetUserData() {
    if (m_Varnel->isLoggedIn()) {
        m_UserID = "Varnel_" + std::to_string(m_Varnel->uid());
        m_UserDisplayName = m_Varnel->displayUserName();
    } else if (m_Plexa->isLoggedIn()) {
        m_UserID = "plexa_" + m_Plexa->uid();
        m_UserDisplayName = "plexaUser";
    } else {
        m_UserID = "anon";
        m_UserDisplayName = "Anonymous User";
    }
}

RoutineHandle WebManager::Boot() { return m_BootRoutine.Replace(this, RunBoot()); }

Routine WebManager::RunBoot() {
    // With Varnel disabled, neither the connect nor the GetUserData at its end runs, so the id
    // stays empty and the status stays NotLoggedIn.
    if (!m_disableVarnel) {
        CallbackSlot slot;
        co_await slot.Call(*m_Varnel, &Connector::LoadConfig);
        // A missing configuration is only reported; connecting is tried all the same.
        if (!slot.Success()) Log::Warning("[WebManager] No config found.");
        co_await Boot_ConnectVarnel();
    }
    Log::Info("[WebManager] Boot completed\nLogin: {} (userid {})\nSkip Login Page: {}", EnumName(m_LoginStatus),
              m_UserID, SkipLoginPage() ? "True" : "False");
}

Routine WebManager::Boot_ConnectVarnel() {
    CallbackSlot slot;
    // Start, unlike Call, is not awaited, so that the loop below can count the time itself and
    // stop waiting.
    slot.Start(*m_Varnel, &Connector::Connect);
    // The slot is tested before the time, so an answer that is already there costs no frame, and
    // one that arrives on the last frame still counts. A bootTimeout of 0 gives up at once unless
    // the slot has finished.
    for (auto timeLeft = static_cast<float>(bootTimeout); !slot.finished();) {
        if (timeLeft <= 0) {
            Log::Info("[WebManager] Boot_ConnectVarnel timed out!");
            break;
        }
        timeLeft -= Time::deltaTime();
        co_await NextFrame();
    }
    // The outcome is read from the connectors rather than from the slot, so success, failure and
    // timeout all go through the same lines and leave the status, the user and the connection
    // filled in.
    const bool hasUser = m_Varnel->isLoggedIn() || m_Plexa->isLoggedIn();
    m_LoginStatus = hasUser ? LoginStatus::LoggedIn : LoginStatus::NotLoggedIn;
    GetUserData();
    m_Connected = m_Varnel->isConnected();
}

RoutineHandle WebManager::AttemptLogin(Ref<LoginStatus> ioSuccess, std::string inUsername, std::string inPassword) {
    return m_UserRoutine.Replace(this, RunLogin(ioSuccess, std::move(inUsername), std::move(inPassword)));
}

Routine WebManager::RunLogin(Ref<LoginStatus> ioSuccess, std::string username, std::string password) {
    CallbackSlot slot;
    // The boot may have ended without a connection, so the login makes one first. If that fails,
    // the name and password are not sent.
    if (!m_Varnel->isConnected()) {
        co_await slot.Call(*m_Varnel, &Connector::Connect);
        if (!slot.Success()) {
            ioSuccess.Value = LoginStatus::NotLoggedIn;
            m_Connected = false;
            co_return;
        }
    }
    co_await slot.Call(*m_Varnel, &Connector::Login, username, password);
    // This comes before the branches because each of them logs the id.
    GetUserData();
    if (slot.Success()) {
        m_LoginStatus = LoginStatus::LoggedIn;
        Log::Info("[WebManager] Varnel Login Succeeded\nUser: {}", m_UserID);
    } else if (slot.VarnelResult() == Connector::CallResult::Error_UnverifiedUser) {
        m_LoginStatus = LoginStatus::Unverified;
        Log::Info("[WebManager] Varnel Login Failed: Unverified\nUser: {}", m_UserID);
    } else {
        m_LoginStatus = LoginStatus::NotLoggedIn;
        Log::Info("[WebManager] Varnel Login Failed\nUser: {}", m_UserID);
    }
    ioSuccess.Value = m_LoginStatus;
}

void WebManager::LogOut() {
    // Both logouts come before GetUserData, which asks the connectors who the user is. Clearing
    // the confirmation shuts off the statistics until ConfirmUser has run again.
    m_Varnel->Logout();
    m_Plexa->Logout();
    m_LoginStatus = LoginStatus::NotLoggedIn;
    m_UserConfirmed = false;
    Log::Info("[WebManager] Logged out");
    GetUserData();
}

RoutineHandle WebManager::ConfirmUser() { return m_UserRoutine.Replace(this, RunConfirmUser()); }

Routine WebManager::RunConfirmUser() {
    if (m_Plexa->isEnabled() && m_Plexa->isLoggedIn()) {
        m_Plexa->EnableGlintpost();
        Log::Info("[WebManager] Plexa logged in - enabling glintpost");
    }
    // A player without a Varnel login has no statistics to register and is confirmed at once. For
    // the others, the outcome of RegisterStats decides.
    if (!m_Varnel->isLoggedIn()) {
        m_UserConfirmed = true;
        Log::Info("[WebManager] Varnel not logged in - User confirmed");
        co_return;
    }
    CallbackSlot slot;
    co_await slot.Call(*m_Varnel, &Connector::RegisterStats);
    m_UserConfirmed = slot.Success();
    if (m_UserConfirmed) {
        Log::Info("[WebManager] User confirmed");
    } else {
        Log::Error("[WebManager] User was not confirmed!");
    }
}

RoutineHandle WebManager::AttemptReconnect(Ref<bool> ioSuccess) {
    // The choice is made at the time of the call: a login is tested with a heartbeat, while
    // without one a plain request shows whether the site can be reached.
    return m_ReconnectRoutine.Replace(this, m_Varnel->isLoggedIn() ? Revive(ioSuccess) : ProbeSite(ioSuccess));
}

Routine WebManager::Revive(Ref<bool> ioSuccess) {
    CallbackSlot slot;
    co_await slot.Call(*m_Varnel, &Connector::Heartbeat);
    ioSuccess.Value = slot.Success();
    // m_Heartbeating records that beating was asked for, not that it is going on, so a heartbeat
    // that had stopped by itself resumes here, but one ended by CancelHeartbeat does not.
    if (slot.Success() && m_Heartbeating) StartHeartbeat();
}

Routine WebManager::ProbeSite(Ref<bool> ioSuccess) {
    const HttpRequest probe{.url = Application::deployment().serviceUrl};
    const HttpReply reply = co_await Network::Send(probe);
    // Only a network error counts as failure; the rest of the reply is not looked at.
    ioSuccess.Value = !reply.isNetworkError();
}

void WebManager::StartHeartbeat() {
    if (!m_Varnel->isLoggedIn()) return;
    m_Varnel->StartHeartbeat();
    m_Heartbeating = true;
}

void WebManager::CancelHeartbeat() {
    m_Varnel->StopHeartbeat();
    m_Heartbeating = false;
}

// The confirmation alone is not enough, since RunConfirmUser also confirms a player who is not
// logged in to Varnel.
bool WebManager::reportsStats() const { return m_UserConfirmed && m_Varnel->isLoggedIn(); }

void WebManager::SetStat(const std::string& inStatName, const std::string& inValue) { StageStat(inStatName, inValue); }

void WebManager::SetStat(const std::string& inStatName, int inValue) {
    StageStat(inStatName, JsonNode::Bare(std::to_string(inValue)));
}

void WebManager::SetStat(const std::string& inStatName, const std::vector<std::string>& inValues) {
    JsonNode list = JsonNode::MakeArray();
    for (const std::string& value : inValues) list.Add(value);
    StageStat(inStatName, list);
}

// All three SetStat overloads pass through here. Without a confirmed Varnel user the value is
// dropped, not kept for later, so stats set before ConfirmUser has succeeded are lost.
void WebManager::StageStat(const std::string& name, const JsonNode& value) {
    if (!reportsStats()) return;
    if (value.kind() == JsonNode::Kind::Text) Log::Info("[WebManager] Stat '{}' set to '{}'", name, value.AsText());
    m_Varnel->SetStat(name, value);
}

void WebManager::CommitStats() {
    // The empty callbacks mean that nobody learns the outcome here. SaveData_Varnel and
    // CompleteData_Varnel commit through a slot instead, because their own result depends on it.
    if (reportsStats()) m_Varnel->CommitStats({}, {});
}

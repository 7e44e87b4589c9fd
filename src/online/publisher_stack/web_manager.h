/// The publisher library's one way to the web service. An operation that takes time starts at once and returns a handle
/// to `co_await`; its outcome is then in the boxes passed and in the properties. Nothing throws.
#pragma once

#include "engine/scene/component.h"
#include "framework/toolkit/ref.h"
#include "online/publisher_stack/save_state.h"

class JsonNode;

namespace Varnel {
class PlexaConnector;
class VarnelConnector;
}  // namespace Varnel

class WebManager : public Component {
public:
    enum class LoginStatus { NotLoggedIn, LoggedIn, Unverified };
    template <class T>
    using Ref = Varnel::Ref<T>;

    static inline Handle<WebManager> Instance;

    LoginStatus UserStatus() const { return m_LoginStatus; }
    /// "Varnel_7", "plexa_7" or "anon"; empty until the boot has run.
    const std::string& UserID() const { return m_UserID; }
    /// It came from outside: escape it before it goes into rich text.
    const std::string& UserDisplayName() const { return m_UserDisplayName; }
    bool SkipLoginPage() const { return false; }
    /// Whether the boot reached the service.
    bool Connected() const { return m_Connected; }
    /// Whether statistics may be reported.
    bool UserConfirmed() const { return m_UserConfirmed; }
    /// Whether the service itself told the last LoadData that it holds no saved game. A load also comes back empty
    /// when the save cannot be read, or when there is no user to ask for.
    bool ServiceHasNoSave() const { return m_ServiceHasNoSave; }

    /// Ends anonymous and unconnected when the service cannot be reached.
    RoutineHandle Boot();
    RoutineHandle AttemptReconnect(Ref<bool> ioSuccess);

    // Either of these two stops the other.
    RoutineHandle AttemptLogin(Ref<LoginStatus> ioSuccess, std::string inUsername, std::string inPassword);
    RoutineHandle ConfirmUser();
    void LogOut();

    // Each of these stops the one that is running, whose boxes then keep their values. For an anonymous player they
    // succeed without asking the service.
    RoutineHandle NewData(const SaveStatePtr& inState, Ref<bool> ioSuccess);
    RoutineHandle SaveData(const SaveStatePtr& inState, Ref<bool> ioSuccess);
    RoutineHandle LoadData(Ref<SaveStatePtr> ioState, Ref<bool> ioSuccess);
    RoutineHandle CompleteData(float inScore, Ref<bool> ioSuccess);
    RoutineHandle RetryCompleteData(float inScore, Ref<bool> ioSuccess) { return CompleteData(inScore, ioSuccess); }

    void StartHeartbeat();
    void CancelHeartbeat();

    // Only for a confirmed user.
    void SetStat(const std::string& inStatName, const std::string& inValue);
    void SetStat(const std::string& inStatName, int inValue);
    void SetStat(const std::string& inStatName, const std::vector<std::string>& inValues);
    void CommitStats();

    // The same steps for a partner site that hosts the game, in web_manager_partner.cpp. The operations above do not
    // run them.
    Routine Boot_ConnectPlexa();
    Routine AttemptReconnect_Plexa(Ref<bool> ioSuccess);
    Routine NewData_Plexa(std::string text, Ref<bool> ioSuccess);
    Routine SaveData_Plexa(std::string text, Ref<bool> ioSuccess);
    Routine LoadData_Plexa(Ref<SaveStatePtr> ioState, Ref<bool> ioSuccess);
    Routine CompleteData_Plexa(Ref<bool> ioSuccess);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void GetUserData();
    bool reportsStats() const;
    void StageStat(const std::string& name, const JsonNode& value);

    Routine RunBoot();
    Routine Boot_ConnectVarnel();
    Routine RunLogin(Ref<LoginStatus> ioSuccess, std::string username, std::string password);
    Routine RunConfirmUser();
    /// A heartbeat, which on success also starts the repeating one again if that was wanted.
    Routine Revive(Ref<bool> ioSuccess);
    static Routine ProbeSite(Ref<bool> ioSuccess);

    // In web_manager_data.cpp.
    Routine EnsureConnection(Ref<bool> ioSuccess);
    Routine NewData_Varnel(std::string text, Ref<bool> ioSuccess);
    Routine SaveData_Varnel(std::string text, Ref<bool> ioSuccess);
    Routine LoadData_Varnel(Ref<SaveStatePtr> ioState, Ref<bool> ioSuccess);
    Routine CompleteData_Varnel(float score, Ref<bool> ioSuccess);
    static SaveStatePtr ReadRecord(const std::string& text, std::string_view source);
    static void LogCompletion(bool succeeded, std::string_view source);

    Handle<Varnel::VarnelConnector> m_Varnel;
    Handle<Varnel::PlexaConnector> m_Plexa;
    bool m_disableVarnel = false;
    int bootTimeout = 30;

    LoginStatus m_LoginStatus = LoginStatus::NotLoggedIn;
    std::string m_UserID;
    std::string m_UserDisplayName;
    bool m_Connected = false;
    bool m_UserConfirmed = false;
    bool m_Heartbeating = false;
    bool m_ServiceHasNoSave = false;
    RoutineHandle m_BootRoutine;
    RoutineHandle m_ReconnectRoutine;
    RoutineHandle m_SaveRoutine;
    RoutineHandle m_UserRoutine;
};

/// Talks to a partner site that hosts the web edition, logs its own user in and keeps that user's saved game. Requests
/// call functions of the page, and the page answers by calling this component under its node's name.
#pragma once

#include "engine/scene/component.h"

class PageBridge : public Component {
public:
    static constexpr const char* EMPTY_SAVE_STRING = R"({ "empty":"true" })";

    bool isInitialized() const { return _isInitialized; }
    bool isEnabled() const { return _isEnabled; }
    bool isLoggedIn() const { return _isLoggedIn; }
    const std::string& loadedSaveData() const { return _loadedSaveData; }
    bool hasSave() const { return !_loadedSaveData.empty() && _loadedSaveData != EMPTY_SAVE_STRING; }

    // A request returns false when it is refused. Neither callback runs then, so the caller has to end its own work.
    bool Login(Action onSuccess, Action onFailure);
    bool GetSaves(Action onSuccess, Action onFailure);
    bool Save(const std::string& data, Action onSuccess, Action onFailure);

    /// The page is not told.
    virtual void Logout() { _isLoggedIn = false; }

protected:
    void OnCreate() override;

    /// Fails if the page has not answered in three seconds. A later answer still succeeds.
    void InitAs(const std::string& gameId, Action onSuccess, Action onFailure);
    bool NewGameWith(const std::string& saveState, Action onSuccess, Action onFailure);
    virtual void Login_Success(const std::string& uid);

private:
    static constexpr float INIT_TIMEOUT = 3;

    bool RequireLogin() const;
    bool SendRequest(const std::string& function, const std::string& argument, Action onSuccess, Action onFailure);
    void CallPage(const std::string& function, const std::string& argument, Action onSuccess, Action onFailure);
    void Succeed() { End(_onSuccessCallback); }
    void Fail() { End(_onFailureCallback); }
    void End(Action& slot);

    void CheckInitialized();
    void Init_Success(const std::string& enabled);
    void Login_Failure();
    void GetSaves_Success(const std::string& data);
    void GetSaves_Failure();

    bool _isInitialized = false;
    bool _isEnabled = false;
    bool _isLoggedIn = false;
    std::string _loadedSaveData;
    bool _requestInProgress = false;
    Action _onSuccessCallback;
    Action _onFailureCallback;
};

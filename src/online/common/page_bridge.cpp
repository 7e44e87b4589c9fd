/*
 * Sends requests to the hosting web page and turns its later answers into callbacks. One pair of
 * callback slots serves every request, so only one may be under way at a time. InitAs comes first,
 * then Login, and only then the calls for saves and new games. A request that returns false was
 * never sent and runs neither callback.
 */
#include "online/common/page_bridge.h"

#include "engine/platform/page_calls.h"
#include "engine/scene/node.h"
#include "engine/util/log.h"
#include "engine/util/strings.h"

void PageBridge::OnCreate() {
    const auto expose = [this](const char* name, auto method) { PageCalls::Expose(node().name, name, this, method); };
    expose("Init_Success", &PageBridge::Init_Success);
    expose("Login_Success", &PageBridge::Login_Success);
    expose("Login_Failure", &PageBridge::Login_Failure);
    expose("GetSaves_Success", &PageBridge::GetSaves_Success);
    expose("GetSaves_Failure", &PageBridge::GetSaves_Failure);
    // These answers change no state here, so they go straight to the shared endings.
    expose("Save_Success", &PageBridge::Succeed);
    expose("Save_Failure", &PageBridge::Fail);
    expose("NewGame_Success", &PageBridge::Succeed);
    expose("NewGame_Failure", &PageBridge::Fail);
}

void PageBridge::InitAs(const std::string& gameId, Action onSuccess, Action onFailure) {
    // Goes around SendRequest, which refuses everything until Init_Success has enabled the bridge.
    CallPage("plexa.init", gameId, std::move(onSuccess), std::move(onFailure));
    StartRoutine(After(INIT_TIMEOUT, [this] { CheckInitialized(); }));
}

bool PageBridge::Login(Action onSuccess, Action onFailure) {
    return SendRequest("plexa.login", "", std::move(onSuccess), std::move(onFailure));
}

bool PageBridge::GetSaves(Action onSuccess, Action onFailure) {
    return RequireLogin() && SendRequest("plexa.getSaves", "", std::move(onSuccess), std::move(onFailure));
}

bool PageBridge::Save(const std::string& data, Action onSuccess, Action onFailure) {
    return RequireLogin() && SendRequest("plexa.save", data, std::move(onSuccess), std::move(onFailure));
}

bool PageBridge::NewGameWith(const std::string& saveState, Action onSuccess, Action onFailure) {
    return RequireLogin() && SendRequest("plexa.newGame", saveState, std::move(onSuccess), std::move(onFailure));
}

bool PageBridge::RequireLogin() const {
    if (!_isLoggedIn) Log::Error("Must be logged in!");
    return _isLoggedIn;
}

bool PageBridge::SendRequest(const std::string& function, const std::string& argument, Action onSuccess,
                             Action onFailure) {
    if (!_isEnabled) {
        Log::Error("[PlexaConnector] Not connected or enabled!");
        return false;
    }
    // Must be checked before CallPage, which would overwrite the callbacks of the request still
    // waiting.
    if (_requestInProgress) {
        Log::Error("[PlexaConnector] Multiple simutaneous requests not supported!!");
        return false;
    }
    CallPage(function, argument, std::move(onSuccess), std::move(onFailure));
    return true;
}

void PageBridge::CallPage(const std::string& function, const std::string& argument, Action onSuccess,
                          Action onFailure) {
    _onSuccessCallback = std::move(onSuccess);
    _onFailureCallback = std::move(onFailure);
    // Set before the call, so that an answer arriving during it finds its callbacks and its
    // clearing of the flag is not undone.
    _requestInProgress = true;
    PageCalls::Call(function, argument);
}

void PageBridge::End(Action& slot) {
    _requestInProgress = false;
    // The flag is down and the slot empty before the callback runs, so the callback can send the
    // next request without its new callback being wiped.
    if (const Action callback = std::exchange(slot, nullptr)) callback();
}

void PageBridge::CheckInitialized() {
    if (_isInitialized) return;
    Log::Error("[PlexaConnector] Initialization timed out!");
    Fail();
}

void PageBridge::Init_Success(const std::string& enabled) {
    // " True " enables the bridge; anything but "true" leaves it disabled. Either way the page has
    // answered, so the timeout is off and the success callback runs, while later requests are
    // still refused.
    _isEnabled = EqualsIgnoringAsciiCase(Trim(enabled), "true");
    _isInitialized = true;
    Log::Info("[PlexaConnector] enabled: {}", enabled);
    Succeed();
}

void PageBridge::Login_Success(const std::string&) {
    // Set before Succeed, so the callback can ask for the saves at once.
    _isLoggedIn = true;
    Log::Info("[PlexaConnector] Login success!");
    Succeed();
}

void PageBridge::Login_Failure() {
    _isLoggedIn = false;
    Log::Info("[PlexaConnector] Login failure!");
    Fail();
}

void PageBridge::GetSaves_Success(const std::string& data) {
    _loadedSaveData = data;
    Succeed();
}

void PageBridge::GetSaves_Failure() {
    // Keeps an earlier load from being taken for the result of this one.
    _loadedSaveData.clear();
    Fail();
}

/*
 * Extends the page bridge with the partner user's id, which is set at login and cleared at logout,
 * and with two calls that the page receives directly.
 */
#include "online/publisher_stack/plexa_connector.h"

#include "engine/data/fields.h"
#include "engine/platform/base64.h"
#include "engine/platform/page_calls.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"

namespace Varnel {

void PlexaConnector::Describe(Fields& fields) { fields("gameID", m_GameID); }

bool PlexaConnector::NewGame(const std::optional<std::string>& saveState, Action onSuccess, Action onFailure) {
    // Only a missing text is replaced; a text that is given but empty goes through unchanged.
    return NewGameWith(saveState.value_or(EMPTY_SAVE_STRING), std::move(onSuccess), std::move(onFailure));
}

void PlexaConnector::Login_Success(const std::string& uid) {
    // Set before the base class runs, so that whatever its call triggers already finds the new id.
    _uid = uid;
    PageBridge::Login_Success(uid);
}

void PlexaConnector::Logout() {
    PageBridge::Logout();
    _uid.clear();
}

void PlexaConnector::EnableGlintpost() {
    if (isEnabled() && isLoggedIn()) PageCalls::Call("plexa.enableGlintpost");
}

Routine PlexaConnector::SendScreen() {
    co_await EndOfFrame();
    PageCalls::Call("sendImage", Base64::Encode(EncodeJpeg(Renderer::Get().CaptureScreen())));
}

}  // namespace Varnel

/// The publisher library's bridge to a partner site's page. It stays disabled until somebody calls Init.
#pragma once

#include <optional>

#include "online/common/page_bridge.h"

namespace Varnel {

class PlexaConnector : public PageBridge {
public:
    const std::string& uid() const { return _uid; }

    void Init(Action onSuccess, Action onFailure) { InitAs(m_GameID, std::move(onSuccess), std::move(onFailure)); }
    /// Replaces the page's saved game, with the empty one if no text is given. Returns false when refused.
    bool NewGame(const std::optional<std::string>& saveState, Action onSuccess, Action onFailure);
    void Logout() override;

    /// Only for a partner user. The page does not answer this or the next.
    void EnableGlintpost();
    /// Sends the page a JPEG of the screen as it is at the end of this frame.
    void CaptureImage() { StartRoutine(SendScreen()); }

    void Describe(Fields& fields) override;

private:
    void Login_Success(const std::string& uid) override;
    static Routine SendScreen();

    std::string m_GameID = "-1";
    std::string _uid;
};

}  // namespace Varnel

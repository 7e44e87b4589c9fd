/// The game's bridge to a partner site's page. It stays disabled until somebody calls Init.
#pragma once

#include "online/common/page_bridge.h"

class PlexaConnector : public PageBridge {
public:
    static inline Handle<PlexaConnector> instance;

    void Init(std::string_view gameVersionCode, Action onSuccess, Action onFailure);
    /// Replaces the page's saved game with the empty one. Returns false when refused.
    bool NewGame(Action onSuccess, Action onFailure);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::string m_GameID = "20";
    std::string m_QuessaGameID = "862";
};

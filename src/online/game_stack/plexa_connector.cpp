/*
 * Picks one of two game ids by version code, keeps the shared instance, and leaves the dealings
 * with the page to PageBridge.
 */
#include "online/game_stack/plexa_connector.h"

#include "engine/data/fields.h"
#include "game/editions/version_config.h"

void PlexaConnector::Describe(Fields& fields) {
    fields("gameID", m_GameID);
    fields("quessaGameID", m_QuessaGameID);
}

void PlexaConnector::OnCreate() {
    PageBridge::OnCreate();
    instance = this;
}

void PlexaConnector::Init(std::string_view gameVersionCode, Action onSuccess, Action onFailure) {
    // Any code other than AMBREL gets the second id, including one added later.
    InitAs(gameVersionCode == VersionConfig::AMBREL ? m_GameID : m_QuessaGameID, onSuccess, onFailure);
}

bool PlexaConnector::NewGame(Action onSuccess, Action onFailure) {
    return NewGameWith(EMPTY_SAVE_STRING, std::move(onSuccess), std::move(onFailure));
}

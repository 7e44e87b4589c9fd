/*
 * Matches the listed nodes against the chosen edition's code when the component is enabled, which
 * has to come after SetGameVersion because GameVersion() throws without an edition.
 */
#include "game/editions/version_group.h"

#include "engine/data/fields.h"
#include "engine/util/log.h"
#include "game/game.h"

void VersionGroup::VersionedObject::Describe(Fields& fields) {
    fields.Require("version", version);
    fields.Require("versionObject", versionObject);
}

void VersionGroup::Describe(Fields& fields) { fields("versionedObject", _versionedObjectList); }

void VersionGroup::OnEnable() {
    const std::string& code = Game::GameVersion().versionCode;
    bool found = false;
    for (const VersionedObject& entry : _versionedObjectList) {
        entry.versionObject->SetActive(entry.version == code);
        // Goes on after a match, so several nodes may share one edition.
        found |= entry.version == code;
    }
    if (!found) Log::Error("Missing VersionGroup for current version: {}, on gameobject: {}", code, node().name);
}

/*
 * Defines the stored form of the saved game and its settings. The same Serialize methods serve
 * writing and reading, so one list of calls describes both directions. A record handles its own
 * fields, then the nested settings, then what a derived class adds in OnSerialize.
 */
#include "online/publisher_stack/save_state.h"

#include "engine/platform/application.h"

using LiskData::Serializer;

SavedSettings::SavedSettings(bool masterAudio, float voiceVolume, float soundEffectsVolume, float bgmVolume,
                             std::string languageCode, bool glossaryLinksEnabled)
    : masterAudio(masterAudio),
      voiceVolume(voiceVolume),
      soundEffectsVolume(soundEffectsVolume),
      bgmVolume(bgmVolume),
      languageCode(std::move(languageCode)),
      glossaryLinksEnabled(glossaryLinksEnabled),
      isCustom(true) {}

void SavedSettings::Serialize(Serializer& serializer) {
    serializer.Serialize("masterAudio", masterAudio);
    serializer.Serialize("voiceVolume", voiceVolume);
    serializer.Serialize("soundEffectsVolume", soundEffectsVolume);
    serializer.Serialize("bgmVolume", bgmVolume);
    serializer.Serialize("languageCode", languageCode);
    serializer.Serialize("glossaryLinksEnabled", glossaryLinksEnabled);
    serializer.Serialize("screenReaderEnabled", screenReaderEnabled);
    // Since this method also writes, saving a record resets the flag in the live object too.
    screenReaderEnabled = false;
}

std::string SaveState::ToText(SaveStatePtr record) { return Serializer::Write(record, {}, FORMAT); }

SaveStatePtr SaveState::FromText(std::string_view text) {
    SaveStatePtr record;
    // The result of the read decides, not the pointer: whatever a failed read left in the record
    // is dropped.
    return Serializer::Read(record, text) ? record : nullptr;
}

// SaveManager compares this stamp to choose between two copies, so a record must be marked before
// it is saved.
void SaveState::MarkTimestamp() { timestamp = Application::utcNow().fileTime(); }

void SaveState::Serialize(Serializer& serializer) {
    serializer.Serialize("id", Id);
    serializer.Serialize("timestamp", timestamp);
    serializer.Serialize("score", Score);
    serializer.Object("Settings", Settings);
    OnSerialize(serializer);
}

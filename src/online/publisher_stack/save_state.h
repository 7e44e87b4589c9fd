/// The publisher library's saved game, and the player's settings inside it.
#pragma once

#include "framework/serialization/serializer.h"

/// Volumes run from 0 to 100.
struct SavedSettings : LiskData::ISerializedObject {
    SavedSettings() = default;
    /// Settings that the player chose, which makes them custom.
    SavedSettings(bool masterAudio, float voiceVolume, float soundEffectsVolume, float bgmVolume,
                  std::string languageCode, bool glossaryLinksEnabled);

    void Serialize(LiskData::Serializer& serializer) override;

    bool masterAudio = true;
    float voiceVolume = 100;
    float soundEffectsVolume = 100;
    float bgmVolume = 100;
    std::string languageCode = "en";
    bool glossaryLinksEnabled = true;
    /// Has a place in the stored form, but never survives being written or read.
    bool screenReaderEnabled = false;
    /// Not stored.
    bool isCustom = false;
};

class SaveState;
using SaveStatePtr = std::shared_ptr<SaveState>;

/// A game adds its own fields in a derived class, which it makes known with Serializer::RegisterType.
class SaveState : public LiskData::ISerializedObject, public LiskData::ISerializedVersion {
public:
    static constexpr auto FORMAT = LiskData::Serializer::Format::Binary;

    /// The text that the device and the service keep.
    static std::string ToText(SaveStatePtr record);
    /// Null for a text that cannot be read.
    static SaveStatePtr FromText(std::string_view text);

    /// When the record was last marked, as DateTime::fileTime counts UTC.
    int64_t Timestamp() const { return timestamp; }
    void MarkTimestamp();

    void Serialize(LiskData::Serializer& serializer) override;
    uint16_t Version() const override { return 0; }

    Guid Id;
    int32_t Score = 0;
    SavedSettings Settings;

protected:
    virtual void OnSerialize(LiskData::Serializer&) {}

private:
    int64_t timestamp = 0;
};

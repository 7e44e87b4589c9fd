#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The player's own settings, which travel inside the saved game. Volumes run from 0 to 100.
struct PMSavedSettings {
    bool masterAudio = true;
    float voiceVolume = 100;
    float soundEffectsVolume = 100;
    float bgmVolume = 100;
    std::string languageCode = "en";
    bool glossaryLinksEnabled = true;
    bool screenReaderEnabled = false;
    /// The record came from the player's controls, and so outlives a new game.
    bool isCustom = false;

    /// Takes over whatever the player changed from its default on the title screen.
    void MergeWithTitleScreenSettings(const PMSavedSettings& titleScreenSettings);

    std::string ToJson() const;
    /// A member that the text lacks keeps its default. Nothing for a text that is not a JSON object.
    static std::optional<PMSavedSettings> FromJson(std::string_view text);

    bool operator==(const PMSavedSettings&) const = default;
};

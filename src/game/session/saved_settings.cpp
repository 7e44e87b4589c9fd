/*
 * Merges the player's settings and turns them into JSON text and back. ToJson and FromJson must
 * use the same keys, because a key that the reader does not find silently leaves the default in
 * place.
 */
#include "game/session/saved_settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/util/json_node.h"

void PMSavedSettings::MergeWithTitleScreenSettings(const PMSavedSettings& titleScreenSettings) {
    // A value equal to its default counts as untouched. Over a saved volume of 40, a title screen
    // volume of 100 leaves 40, while 70 replaces it. The screen reader flag and isCustom are not
    // merged.
    const PMSavedSettings defaults;
    const auto merge = [&](auto member) {
        if (titleScreenSettings.*member != defaults.*member) this->*member = titleScreenSettings.*member;
    };
    merge(&PMSavedSettings::masterAudio);
    merge(&PMSavedSettings::voiceVolume);
    merge(&PMSavedSettings::soundEffectsVolume);
    merge(&PMSavedSettings::bgmVolume);
    merge(&PMSavedSettings::languageCode);
    merge(&PMSavedSettings::glossaryLinksEnabled);
}

std::string PMSavedSettings::ToJson() const {
    // Doubled braces are fmt's way to print single ones. The language code has no quotes in the
    // pattern, so QuoteJson must supply them.
    return fmt::format(
        R"({{"masterAudio":{},"voiceVolume":{},"soundEffectsVolume":{},"bgmVolume":{},"languageCode":{},)"
        R"("glossaryLinksEnabled":{},"screenReaderEnabled":{},"isCustom":{}}})",
        masterAudio, voiceVolume, soundEffectsVolume, bgmVolume, QuoteJson(languageCode), glossaryLinksEnabled,
        screenReaderEnabled, isCustom);
}

std::optional<PMSavedSettings> PMSavedSettings::FromJson(std::string_view text) {
    const std::optional<JsonNode> parsed = JsonNode::Parse(text);
    if (!parsed || !parsed->isObject()) return std::nullopt;

    const JsonNode& json = *parsed;
    const auto readFlag = [&](const char* key, bool& flag) {
        if (json[key].exists()) flag = json[key].AsBool();
    };
    const auto readVolume = [&](const char* key, float& volume) {
        // A stored 130 becomes 100, and -5 becomes 0.
        if (json[key].exists()) volume = std::clamp(json[key].AsFloat(), 0.f, 100.f);
    };
    PMSavedSettings settings;
    readFlag("masterAudio", settings.masterAudio);
    readVolume("voiceVolume", settings.voiceVolume);
    readVolume("soundEffectsVolume", settings.soundEffectsVolume);
    readVolume("bgmVolume", settings.bgmVolume);
    if (json["languageCode"].exists()) settings.languageCode = json["languageCode"].AsText();
    readFlag("glossaryLinksEnabled", settings.glossaryLinksEnabled);
    readFlag("screenReaderEnabled", settings.screenReaderEnabled);
    readFlag("isCustom", settings.isCustom);
    return settings;
}

/*
 * Turns a text key into the path of a voice clip and starts loading it. Rewrite makes the file's
 * name from the key, Load checks that name before PathOf adds the folder and extension, and
 * LogFailure builds the same path again for its message.
 */
#include "framework/audio/voice_folder.h"

#include <regex>

#include "engine/data/fields.h"
#include "engine/util/log.h"

namespace {

const char* ExtensionOf(AudioType type) {
    switch (type) {
        case AudioType::MPEG: return ".mp3";
        case AudioType::OGGVORBIS: return ".ogg";
        case AudioType::WAV: return ".wav";
        default: throw std::logic_error("AudioType " + std::string(EnumName(type)) + " is not implemented!");
    }
}

}  // namespace

void VoiceFolder::Describe(Fields& fields) {
    fields("VOPath", VOPath);
    fields("audioType", audioType);
    fields("regexPattern", regexPattern);
    fields("regexReplacement", regexReplacement);
}

std::string VoiceFolder::Rewrite(const std::string& key) const {
    // Every match is replaced: pattern "_" with replacement "-" turns "a_b_c" into "a-b-c". A
    // malformed pattern makes std::regex throw.
    return regexPattern.empty() ? key : std::regex_replace(key, std::regex(regexPattern), regexReplacement);
}

std::string VoiceFolder::PathOf(const std::string& name) const { return VOPath + "/" + name + ExtensionOf(audioType); }

Future<AudioClip::Download> VoiceFolder::Load(const std::string& name) const {
    // On the web the path is part of an address, where these characters could spell a way out as well.
    if (IsContainedPath(name) && name.find_first_of("%?#\\\t\r\n") == name.npos) {
        return AudioClip::LoadStreaming(PathOf(name));
    }
    // A refusal is a future already resolved with an error, so callers can handle it as they do a
    // failed download.
    Future<AudioClip::Download> refusal;
    refusal.Resolve({.error = "The key does not name a file of the voice-over folder"});
    return refusal;
}

void VoiceFolder::LogFailure(const std::string& key, const std::string& name, const std::string& error) const {
    Log::Error("[VOManager] Failed to load VO for '{}' from '{}'\n{}", key, PathOf(name), error);
}

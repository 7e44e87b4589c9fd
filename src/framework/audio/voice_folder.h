/// Where the clip of a text key lies in the streaming folder. Both voice-over managers load through one of these.
#pragma once

#include "engine/audio/audio_clip.h"

class Fields;

enum class AudioType { UNKNOWN, MPEG, OGGVORBIS, WAV };

struct VoiceFolder {
    std::string VOPath = "VO";
    AudioType audioType = AudioType::MPEG;
    /// Each match in a key is replaced to make the file's name. Empty leaves keys as they are.
    std::string regexPattern;
    std::string regexReplacement;

    void Describe(Fields& fields);

    std::string Rewrite(const std::string& key) const;
    /// The path, within the streaming folder, for a rewritten key. Throws for an audio type that has no extension.
    std::string PathOf(const std::string& name) const;
    /// Fails without reading anything when the name would lead out of the folder.
    Future<AudioClip::Download> Load(const std::string& name) const;
    /// Reports a failed load under the key that the caller knows it by.
    void LogFailure(const std::string& key, const std::string& name, const std::string& error) const;
};

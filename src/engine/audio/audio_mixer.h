#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Fields;

/// A tree of groups that sources play through, each with its volume exposed as a named parameter in decibels:
///     <AudioMixer>
///       <group name="Master" parameter="MasterVolume"/>
///       <group name="Voice" parameter="VoiceVolume" parent="Master"/>
///     </AudioMixer>
class AudioMixer {
public:
    /// At this level and below, a group is silent.
    static constexpr float SILENCE = -80;

    static std::shared_ptr<AudioMixer> LoadResource(const std::string& path);
    void Describe(Fields& fields);

    /// False if no group has that parameter.
    bool SetFloat(const std::string& parameter, float decibels);
    std::optional<float> GetFloat(const std::string& parameter) const;

    bool HasGroup(const std::string& name) const { return Find(name) != nullptr; }
    /// The factor by which the group and those above it scale a sound.
    float GainOf(const std::string& name) const;

private:
    struct Group {
        void Describe(Fields& fields);

        std::string name;
        std::string parameter;
        std::string parent;
        float decibels = 0;
    };

    const Group* Find(const std::string& name) const;

    std::vector<Group> _groups;
};

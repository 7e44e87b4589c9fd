/*
 * Holds volume groups in a flat list and works out the gain of a group by walking up its parents
 * by name. SetFloat changes only the stored decibels, so the next GainOf call shows the change.
 * Describe enforces the parent order that lets this walk end.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/data/fields.h"

void AudioMixer::Group::Describe(Fields& fields) {
    fields.Require("name", name);
    fields.Require("parameter", parameter);
    fields("parent", parent);
    fields("decibels", decibels);
}

std::shared_ptr<AudioMixer> AudioMixer::LoadResource(const std::string& path) { return LoadRecord<AudioMixer>(path); }

void AudioMixer::Describe(Fields& fields) {
    fields("group", _groups);
    // Parents come first, which rules out a circle.
    for (const Group& group : _groups) {
        const Group* parent = Find(group.parent);
        // The groups lie in one vector, so comparing addresses compares list positions; a group
        // that names itself fails too.
        if (!group.parent.empty() && (!parent || parent >= &group))
            fields.Fail("the parent of '" + group.name + "' must be listed before it");
    }
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    for (Group& group : _groups) {
        // If groups share a parameter, only the first is set, and GetFloat reads that same one.
        if (group.parameter != parameter) continue;
        group.decibels = decibels;
        return true;
    }
    return false;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    for (const Group& group : _groups) {
        if (group.parameter == parameter) return group.decibels;
    }
    return std::nullopt;
}

float AudioMixer::GainOf(const std::string& name) const {
    const Group* group = name.empty() ? nullptr : Find(name);
    if (!group) return 1;
    // Gains multiply up the tree: -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01. The
    // cutoff makes -80 dB exactly 0 instead of 0.0001.
    return group->decibels <= SILENCE ? 0 : std::pow(10.f, group->decibels / 20) * GainOf(group->parent);
}

const AudioMixer::Group* AudioMixer::Find(const std::string& name) const {
    for (const Group& group : _groups) {
        if (group.name == name) return &group;
    }
    return nullptr;
}

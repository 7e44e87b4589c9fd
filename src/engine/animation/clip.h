#pragma once

#include "engine/animation/easing.h"
#include "engine/data/data_element.h"

class Fields;

/// Keyframed properties and timed calls, as written in data. docs/data.md describes the form.
struct Clip {
    struct Key {
        float time = 0;
        Ease ease = Ease::Linear;
        std::string text;
        std::vector<float> numbers;  // The text as numbers (a flag is 0 or 1, a colour four), where it reads as such.
    };

    struct Track {
        std::string node = ".";
        std::string property;
        std::vector<Key> keys;
        bool relative = false;
        bool mounted = false;
        Origin origin;

        void Describe(Fields& fields);
        /// The last key at or before the time, or else the first.
        size_t KeyAt(float time) const;
        /// A key of one number stands for it in every channel.
        float Sample(float time, size_t channel) const;
    };

    struct Call {
        float time = 0;
        std::string node = ".";
        std::string name;
        std::string argument;
        Origin origin;

        void Describe(Fields& fields);
    };

    std::vector<Track> tracks;
    std::vector<Call> calls;
    float duration = 0;
    bool loop = false;

    void Describe(Fields& fields);
    /// Where in the clip it is after playing for so long.
    float LocalTime(float elapsed) const;
};

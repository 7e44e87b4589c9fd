#pragma once

#include <string>
#include <vector>

#include "engine/util/math.h"

/// What a player can see and tap at this moment, for tools that drive the game. Positions are in pixels from the top
/// left, as on a screenshot.
struct ScreenReport {
    struct Widget {
        std::string path;
        std::string kind;
        std::string text;
        Rect rect;
        bool enabled = true;
    };

    /// Something on the map that takes taps.
    struct Target {
        std::string tag;
        /// A building's department, a resident's request, or else the node's path.
        std::string name;
        Vec2 position;
    };

    static ScreenReport Take();

    /// One line of JSON, to which the given logged errors are added.
    std::string ToJson(const std::vector<std::string>& errors) const;

    std::string state;
    std::vector<Widget> widgets;
    std::vector<Target> targets;
};

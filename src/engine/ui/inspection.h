/// What is on the screen, for tests and tools that play without eyes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

struct VisibleWidget {
    Handle<Node> node;
    std::string path;
    /// "button", "toggle", "slider", "field", "scroll", "target" (anything else that hears taps), "label" or "link".
    std::string kind;
    /// A label's words, the words on a control, or a link's id.
    std::string text;
    /// The part in sight, in screen pixels from the bottom left.
    Rect rect;
    /// A tap in the middle of `rect` would reach it and be heeded. Never true of a label.
    bool enabled = false;
};

/// Back to front. The labels on a control are reported as its text, not by themselves.
std::vector<VisibleWidget> ListVisibleWidgets();
/// "path: text" for each label in sight whose text leaves its box.
std::vector<std::string> ListOverflowingLabels();

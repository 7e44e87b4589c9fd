/// Shortens a description to what the shape of the screen has room for.
#pragma once

#include <string>
#include <string_view>

#include "framework/names.h"

/// How many visible characters a card shows on screens of 16:9 or wider, of 16:10, and of anything narrower.
struct DescriptionBudget {
    /// A web page counts as wide whatever its shape.
    int ForScreen() const;

    int wide;
    int medium;
    int narrow;
};

/// The text itself when at most `budget` UTF-16 units of it are visible. Otherwise its start, up to a space if it has
/// one, and "...". No tag or character is split, and tags that the cut leaves open are closed.
std::string CutDescription(std::string_view text, int budget);

/// Writes the text of the key, cut, into the label and styles its links. Returns whether anything was cut off.
bool ShowCutDescription(LocalizedText& label, const LocalizationKey& key, int budget);

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/math.h"

// Byte-wise text helpers. Numbers are read the same way in every locale.

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The runs of characters between any of the separators; never an empty one.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");
/// Replaces every occurrence, left to right, without looking into what it has put in.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

/// These three take the whole text or nothing.
std::optional<int> ParseInt(std::string_view text);
/// Finite decimal numbers only.
std::optional<float> ParseFloat(std::string_view text);
/// "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

/// Six upper-case digits, RRGGBB.
std::string ToHexRgb(Color color);

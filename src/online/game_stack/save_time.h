/// The time stamp of a saved game as text: "3/5/2025 1:07:09 PM". The form is the same in every language, since a save
/// travels between devices.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/date_time.h"

std::string FormatSaveTime(DateTime time);

/// A number that grows with the time; nothing for any other text. The 24-hour clock is read too.
std::optional<int64_t> RankSaveTime(std::string_view text);

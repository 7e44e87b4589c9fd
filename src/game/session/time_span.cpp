/*
 * Reads the text of a time span into ticks and writes it back, where a text that breaks the form
 * at any point gives zero.
 */
#include "game/session/time_span.h"

#include <fmt/core.h>

#include "engine/util/strings.h"

TimeSpan TimeSpan::Parse(std::string_view text) {
    constexpr int MOST_DAYS = 1'000'000;
    const auto parts = Split(text, ':');
    if (parts.size() != 3) return {};
    const auto daysAndHours = Split(parts[0], '.');
    const auto secondsAndFraction = Split(parts[2], '.');
    if (daysAndHours.size() > 2 || secondsAndFraction.size() > 2) return {};
    std::string fraction(secondsAndFraction.size() == 2 ? secondsAndFraction[1] : "");
    // Seven digits make the fraction a count of ticks: "5" is padded to 5000000, half a second,
    // and an eighth digit is cut off.
    fraction.resize(7, '0');

    // Each digit group with its base, from the days down.
    const std::pair<std::string_view, int64_t> groups[] = {
        {daysAndHours.size() == 2 ? daysAndHours[0] : "0", MOST_DAYS},
        {daysAndHours.back(), 24},
        {parts[1], 60},
        {secondsAndFraction[0], 60},
        {fraction, TICKS_PER_SECOND}};
    TimeSpan span;
    for (const auto& [digits, base] : groups) {
        const int value = ParseInt(digits).value_or(-1);
        if (value < 0 || value >= base) return {};
        // What is gathered so far moves up by the base of the next group: for "01:33:07" the
        // seconds come to (1 * 60 + 33) * 60 + 7 = 5587.
        span.ticks = span.ticks * base + value;
    }
    return span;
}

std::string TimeSpan::ToString() const {
    const int64_t seconds = totalSeconds();
    std::string text = fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    if (const int64_t days = seconds / 86400) text = fmt::format("{}.{}", days, text);
    if (const int64_t fraction = ticks % TICKS_PER_SECOND) text += fmt::format(".{:07}", fraction);
    return text;
}

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A length of time, whose text is "[days.]hh:mm:ss[.fffffff]".
struct TimeSpan {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;

    static TimeSpan FromMicroseconds(int64_t microseconds) { return {microseconds * 10}; }
    /// Zero for a text of any other form.
    static TimeSpan Parse(std::string_view text);
    std::string ToString() const;

    int64_t totalSeconds() const { return ticks / TICKS_PER_SECOND; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    bool operator==(const TimeSpan&) const = default;

    int64_t ticks = 0;
};

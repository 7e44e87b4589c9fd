#pragma once

#include <cstdint>

/// A reading of a wall clock, counted from the start of 1970 on that same clock.
struct DateTime {
    struct Calendar {
        int year, month, day;  // Months and days count from 1.
        int hour, minute, second;
    };

    static DateTime FromUnixSeconds(int64_t seconds) { return {seconds * 1'000'000}; }
    static DateTime FromFileTime(int64_t fileTime);

    int64_t unixSeconds() const { return microseconds / 1'000'000; }
    /// Intervals of 100 ns since the start of 1601.
    int64_t fileTime() const;
    Calendar calendar() const;

    bool operator==(const DateTime&) const = default;

    int64_t microseconds = 0;
};

/*
 * Converts between microseconds since 1970, file times and calendar fields.
 */
#include "engine/platform/date_time.h"

#include <ctime>

constexpr int64_t MICROSECONDS_FROM_1601_TO_1970 = 11'644'473'600'000'000;

// Ten intervals make a microsecond, and the remainder is dropped.
DateTime DateTime::FromFileTime(int64_t fileTime) { return {fileTime / 10 - MICROSECONDS_FROM_1601_TO_1970}; }

int64_t DateTime::fileTime() const { return (MICROSECONDS_FROM_1601_TO_1970 + microseconds) * 10; }

DateTime::Calendar DateTime::calendar() const {
    const auto seconds = static_cast<std::time_t>(unixSeconds());
    std::tm parts{};
    // Applies no time zone, so a reading already shifted to local time gives local fields.
    gmtime_r(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

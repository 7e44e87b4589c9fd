/*
 * Runs number pictures and text patterns through the two formatting functions, each from a table
 * of input and exact expected output.
 */
#include "framework/toolkit/format.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatNumber, FollowsThePicture) {
    // A comma before the unit divides by a thousand, and the result is then rounded with halves
    // going away from zero: 12500 becomes 12.5 and prints as 13K. A value that rounds to nothing
    // loses its sign, so -0.2 prints as 0.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234567, "N0", "1,234,567"},
        {-999.5, "N0", "-1,000"},
        {-0.2, "N0", "0"},
        {0, "N0", "0"},
        {1234.5, "F1", "1234.5"},
        {500000, "$#,##0,K", "$500K"},
        {12500, "#,##0,K", "13K"},
        {999999, "$#,##0,K", "$1,000K"},
        {3, "#,##0,K", "0K"},
        {1500000, "$#,##0,,.##M", "$1.5M"},
        {1005000, "$#,##0,,.##M", "$1.01M"},
        {-2000000, "$#,##0,,.##M", "-$2M"},
        {0.05, "0.00", "0.05"},
        {59.6, "0.", "60"},
        {7, "00", "07"},
        {0.1f, "", "0.1"},
        {2147483647, "nonsense", "2147483647"},
    };
    for (const auto& [value, format, expected] : cases) EXPECT_EQ(Utils::FormatNumber(value, format), expected);
}

TEST(Format, FillsPlaceholdersOnceAndLeavesBadOnesAsWritten) {
    // The first argument is itself the text {1}. It must come out untouched, because inserted text
    // is not scanned again.
    const std::pair<const char*, const char*> cases[] = {
        {"{1} {0} {1:N0}", "1500 {1} 1,500"},
        {"{{0}} {{{1}}}", "{0} {1500}"},
        {"{2} {x} {} {-1} {99999999999999999999} } {0", "{2} {x} {} {-1} {99999999999999999999} } {0"},
    };
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(Utils::Format(pattern, "{1}", 1500), expected);
}

}  // namespace

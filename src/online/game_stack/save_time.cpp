/*
 * Writes a time as the text kept with a save, and turns such text back into one integer that can
 * be compared. The reader counts on the writer's order of words: month, day, year, hour, minute,
 * second, half of the day.
 */
#include "online/game_stack/save_time.h"

#include <fmt/core.h>

#include "engine/util/strings.h"

std::string FormatSaveTime(DateTime time) {
    const auto [year, month, day, hour, minute, second] = time.calendar();
    // Hour 0 gives (0 + 11) % 12 + 1 = 12, and hour 13 gives 1.
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", month, day, year, (hour + 11) % 12 + 1, minute, second,
                       hour < 12 ? "AM" : "PM");
}

std::optional<int64_t> RankSaveTime(std::string_view text) {
    const std::vector<std::string_view> words = SplitWords(text, "/: ");
    const std::string_view half = words.size() == 7 ? words[6] : "";
    if (words.size() != 6 && half != "AM" && half != "PM") return std::nullopt;

    struct Part {
        size_t word;
        int least, most;
    };
    constexpr size_t HOUR = 3;
    constexpr Part MOST_SIGNIFICANT_FIRST[] = {{2, 1000, 9999}, {0, 1, 12}, {1, 1, 31},
                                               {HOUR, 0, 23},   {4, 0, 59}, {5, 0, 59}};
    int64_t rank = 0;
    for (const Part& part : MOST_SIGNIFICANT_FIRST) {
        int value = ParseInt(words[part.word]).value_or(-1);
        if (value < part.least || value > part.most) return std::nullopt;
        if (part.word == HOUR && !half.empty()) value = value % 12 + (half == "PM" ? 12 : 0);
        // Two digits for each part keep later times larger: "3/5/2025 1:07:09 PM" becomes
        // 20250305130709.
        rank = rank * 100 + value;
    }
    return rank;
}

/*
 * Checks clock, identifier and page-call behaviour against a simulated platform. The clock test
 * sets the time and the offset by hand and lets frames advance it, while the page-call test plays
 * the web page by calling Receive directly.
 */
#include "engine/platform/application.h"

#include "engine/platform/guid.h"
#include "engine/platform/page_calls.h"
#include "support/engine_test.h"

namespace {

class ApplicationTest : public EngineTest {};

TEST_F(ApplicationTest, TheLocalClockCanBeOnAnotherDayThanUtc) {
    platform().SetUtcNow(DateTime::FromUnixSeconds(1'709'258'400));  // 02:00 on 1 March 2024.
    // Five hours behind 02:00 on 1 March is 21:00 the day before, which is 29 February in a leap
    // year.
    platform().secondsAheadOfUtc = -5 * 3600;
    RunFor(3);
    const auto [year, month, day, hour, minute, second] = Application::localNow().calendar();
    EXPECT_THAT((std::array{year, month, day, hour, minute, second}), testing::ElementsAre(2024, 2, 29, 21, 0, 3));
    // File time counts 100 ns steps from 1601 in UTC, so the offset must not show: (1'709'258'403
    // + 11'644'473'600) * 10'000'000.
    EXPECT_EQ(Application::utcNow().fileTime(), 133'537'320'030'000'000);
}

TEST_F(ApplicationTest, GuidsSurviveTheirTextForm) {
    const Guid guid = Guid::NewGuid();
    EXPECT_NE(guid, Guid::NewGuid());
    EXPECT_THAT(guid.ToString(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);
    // The last text has the right length and 32 digits, but its first hyphen is one place late.
    for (const char* text : {"", "00000000-0000-0000-0000-00000000000g", "000000000-000-0000-0000-000000000000"})
        EXPECT_EQ(Guid::Parse(text), std::nullopt) << text;
}

TEST_F(ApplicationTest, ThePageReachesOnlyExposedMethodsOfLivingOwners) {
    std::vector<std::string> heard;
    Node& bridge = Node::Create("Bridge");
    PageCalls::Expose("Bridge", "Answer", &bridge, [&](const std::string& text) { heard.push_back(text); });

    PageCalls::Receive("Bridge", "Answer", "first");
    PageCalls::Receive("Bridge", "Destroy", "unlisted");
    PageCalls::Receive("Game", "Answer", "another object");
    // Takes effect at once, so the next call already finds the owner gone, with no frame in
    // between.
    bridge.DestroyImmediate();
    PageCalls::Receive("Bridge", "Answer", "late");

    EXPECT_THAT(heard, testing::ElementsAre("first"));
    // One warning for each call that was turned away: the unlisted method, the unknown object and
    // the dead owner.
    EXPECT_EQ(TakeWarnings().size(), 3u);
}

}  // namespace

/*
 * Checks the debugging helpers: named stopwatches, marks drawn for a limited time, and an example
 * that logs probabilities. The fixture gathers information messages in a list, while errors are
 * fetched separately with TakeErrors. Simulated frames drive the clock, so measured times and
 * lifetimes come out exact.
 */
#include "framework/toolkit/diagnostics.h"

#include "engine/platform/application.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "engine/util/log.h"
#include "support/framework_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using namespace Utils::Util;

struct Diagnostics : FrameworkTest {
    Diagnostics() {
        // Frames run before the listener is added, so messages from starting up stay out of the
        // log.
        Frames();
        Log::onMessage.Add(this, [this](LogKind kind, const std::string& line) {
            if (kind == LogKind::Info) log.push_back(line);
        });
    }

    std::vector<std::string> log;
};

TEST_F(Diagnostics, AWatchRunsFromItsFirstStartAndStopsOnce) {
    StartWatch("lap");
    Frames(1);
    StartWatch("lap");
    Frames(1);
    StopWatch("lap");
    StopWatch("lap");
    // Two frames of a thirtieth of a second make 66.7 ms, cut to 66. A watch restarted by the
    // second StartWatch would show 33.
    EXPECT_THAT(log, ElementsAre("[Util] lap: 66ms"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already started"), HasSubstr("not started")));
}

TEST_F(Diagnostics, MarksStayForTheirDuration) {
    const auto lineCount = [] { return World::Get().FindComponents<LineRenderer>().size(); };
    DebugDrawCross({}, 1, Color::White(), 1);
    DebugDrawCircle({}, 1, Color::White(), 2, 0.6f);
    DebugDrawCircle({}, 1, Color::White(), 2, 1.5f);
    if (!Application::isDevelopmentBuild()) {  // A shipped build draws none.
        EXPECT_EQ(lineCount(), 0);
        return;
    }
    // A cross counts as one renderer, like a circle, so three calls make three.
    EXPECT_EQ(lineCount(), 3);
    RunFor(1.5f);
    // The circle given 0.6 seconds has gone by now, and one mark is left for the next second to
    // remove.
    EXPECT_EQ(lineCount(), 1);
    RunFor(1);
    EXPECT_EQ(lineCount(), 0);
}

TEST_F(Diagnostics, TheProbabilityExampleLogsWhatItsDataSays) {
    Build(R"(<Node><Note/><ProbabilityListExample><animalProbability>
               <values name="Dog" probability="0.75"/><values name="Cat" probability="0.25"/>
             </animalProbability></ProbabilityListExample></Node>)");
    // The first line is looked up by position and the second by name, both from the markup above.
    EXPECT_THAT(log, ElementsAre("Probability at index 0: 0.75", "Cat Probability: 0.25"));
}

}  // namespace

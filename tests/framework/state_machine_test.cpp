/*
 * Steps a state machine and a timer by hand and checks the order and number of their callbacks.
 * The states and the machine's events write into one shared trace string, so a single comparison
 * covers the whole sequence. The timer fixture records the time at each update and each
 * completion, and its steps of 0.4 against a length of 1 make the third step overshoot.
 */
#include <gmock/gmock.h>

#include "framework/toolkit/fsm.h"
#include "framework/toolkit/timer.h"

namespace {

using testing::ElementsAre;
using Utils::FSM;
using Utils::Timer;

struct TracedState : FSM::State {
    TracedState(std::string name, std::string& trace) : name(std::move(name)), trace(trace) {}

    void Enter() override { trace += "+" + name; }
    void Exit() override { trace += "-" + name; }
    State* Update() override {
        trace += "." + name;
        // Hands out the requested state once and clears it, so the machine does not switch again
        // on a later step.
        return std::exchange(next, nullptr);
    }

    std::string name;
    std::string& trace;
    State* next = nullptr;
};

TEST(FSM, SwitchesOncePerStepAndReentersTheSameState) {
    std::string trace;
    TracedState a("a", trace), b("b", trace);
    Object owner;
    FSM machine;
    machine.onStateEnter.Add(&owner, [&](FSM::State&) { trace += "! "; });
    machine.onStateExit.Add(&owner, [&](FSM::State&) { trace += "? "; });

    // Without a state this does nothing and leaves no trace.
    machine.Update();
    machine.SetState(&a);
    // State b asks for itself, which must run its exit and its entry again.
    a.next = b.next = &b;
    machine.Update();
    // The state's own Enter or Exit comes before the event. The new state is entered in the same
    // step but updated in the next one.
    EXPECT_EQ(std::exchange(trace, ""), "+a! .a-a? +b! ");
    machine.Update();
    EXPECT_EQ(std::exchange(trace, ""), ".b-b? +b! ");
    machine.SetState(nullptr);
    machine.Update();
    EXPECT_EQ(trace, "-b? ");
}

struct TimerTest : testing::Test {
    TimerTest() {
        timer.onUpdate.Add(&owner, [this](Timer&) { updates.push_back(timer.time()); });
        timer.onComplete.Add(&owner, [this](Timer&) { completions.push_back(timer.time()); });
    }
    void Step(int count) {
        for (int i = 0; i < count; ++i) timer.Update(0.4f);
    }

    Object owner;
    Timer timer{1, true, false};
    std::vector<float> updates, completions;
};

TEST_F(TimerTest, FinishesOnceAndNeedsBothResetAndStartToRunAgain) {
    Step(5);
    // The third step would reach 1.2 and is held at 1. The last two steps do nothing.
    EXPECT_THAT(updates, ElementsAre(0.4f, 0.8f, 1));
    EXPECT_THAT(completions, ElementsAre(1));

    // Starting a finished timer does not revive it, and resetting a stopped one does not start it.
    // So neither step below adds an update.
    timer.Start();
    Step(1);
    timer.Stop();
    timer.Reset();
    Step(1);
    EXPECT_EQ(updates.size(), 3u);
    timer.Start();
    Step(1);
    EXPECT_EQ(timer.time(), 0.4f);
}

TEST_F(TimerTest, LoopingDropsTheOvershoot) {
    timer.loop = true;
    Step(4);
    // The step after the end begins at 0 again and gives 0.4; the surplus 0.2 is lost. The
    // completion sees 0 because a looping timer rewinds before it reports.
    EXPECT_THAT(updates, ElementsAre(0.4f, 0.8f, 1, 0.4f));
    EXPECT_THAT(completions, ElementsAre(0));
}

TEST_F(TimerTest, ATimeWrittenPastTheEndFinishesOnTheNextStepEvenWithoutTime) {
    int starts = 0, stops = 0;
    timer.onStart.Add(&owner, [&](Timer&) { ++starts; });
    timer.onStop.Add(&owner, [&](Timer&) { ++stops; });
    timer.Start();
    // Held at the length of 1. Writing the time does not finish the timer; the next update does,
    // even with a step of zero.
    timer.SetTime(3);
    EXPECT_EQ(timer.time(), 1);
    timer.Update(0);
    EXPECT_THAT(updates, ElementsAre(1));
    EXPECT_THAT(completions, ElementsAre(1));
    timer.Stop();
    timer.Start();
    timer.Start();
    // The three calls to Start raise a single start event, and stopping the finished timer raises
    // no stop event.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 0);

    // With a length of zero the share done is given as 0 instead of being divided by zero, and the
    // next step finishes the timer at time 0.
    timer.Reset(0, false);
    EXPECT_EQ(timer.percent(), 0);
    timer.Update(0.4f);
    EXPECT_THAT(completions, ElementsAre(1, 0));
}

TEST_F(TimerTest, AHandlerCanPutOffTheEnd) {
    // The end is tested after the update handlers have run, so a longer duration set here keeps
    // the timer going.
    timer.onUpdate.Add(&owner, [](Timer& self) { self.duration = 2; });
    timer.Update(5);
    EXPECT_FALSE(timer.complete);
    // A step backwards stops at 0.
    timer.Update(-5);
    EXPECT_EQ(timer.time(), 0);
}

}  // namespace

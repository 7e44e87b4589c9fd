/*
 * Follows nodes, components, events and routines through frames by having them write down what
 * happens to them. A Witness adds "name step" to the list owned by the Lifecycle fixture, and Take
 * empties that list, so an expectation covers what happened since the last Take. The fixture
 * clears the world before its own list goes, since witnesses hold a reference to it.
 */
#include "engine/scene/world.h"
#include "engine/util/time.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Lines = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Lines& lines) : _lines(lines) {}

    Event<int> onPing;
    Action whenUpdated;

protected:
    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnUpdate() override {
        Say("update");
        if (whenUpdated) whenUpdated();
    }
    void OnLateUpdate() override { Say("late"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }

private:
    void Say(const std::string& step) { _lines.push_back(node().name + " " + step); }

    Lines& _lines;
};

struct Lifecycle : EngineTest {
    ~Lifecycle() override { World::Get().Clear(); }

    Witness& Add(const char* name, Node* parent = nullptr) {
        return Node::Create(name, parent).AddComponent<Witness>(lines);
    }
    Lines Take() { return std::exchange(lines, {}); }
    void HandleCount(int amount) { count += amount; }

    Lines lines;
    int count = 0;
};

TEST_F(Lifecycle, StepsComeInOrder) {
    Node& top = Node::Create("top");
    top.SetActive(false);
    Witness& a = Add("a", &top);
    // A handle, not a reference, because b is destroyed below and the handle must then turn false.
    const Handle<Witness> b = &Add("b", &a.node());
    // Under a switched-off parent not even "create" has happened yet.
    EXPECT_THAT(Take(), ElementsAre());

    top.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable"));
    a.StartRoutine([&]() -> Routine {
        co_await NextFrame();
        lines.push_back("routine");
        co_await EndOfFrame();
        lines.push_back("end of frame");
        top.Destroy();
        co_await EndOfFrame();
        lines.push_back("never");
    });
    // The first frame does it all: Destroy lets the frame finish, then takes the nodes and the
    // waiting routine with them. The second frame shows that nothing follows.
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("a start", "b start", "a update", "b update", "routine", "a late", "b late",
                                    "end of frame", "a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(b);
}

TEST_F(Lifecycle, SwitchingOffAndOnAgainGivesOneTurnAtTheBack) {
    Witness& a = Add("a");
    Node::Create("plain").AddComponent<Component>();  // Gives up its turns, which must cost nobody else theirs.
    Witness& b = Add("b");
    Add("c");
    World::Get().RunPendingStarts();
    a.whenUpdated = [&] {
        b.SetEnabled(false);
        b.SetEnabled(true);
    };
    Take();
    World::Get().Update();
    // b loses its turn in this update once it is switched off, and switching it on again puts it
    // behind c from the next update on.
    EXPECT_THAT(Take(), ElementsAre("a update", "b disable", "b enable", "c update"));

    a.whenUpdated = nullptr;
    World::Get().Update();
    World::Get().LateUpdate();
    EXPECT_THAT(Take(), ElementsAre("a update", "c update", "b update", "a late", "c late", "b late"));
}

TEST_F(Lifecycle, HandlerMayDestroyItsOwnNodeAndTheSender) {
    Witness& sender = Add("sender");
    Witness& first = Add("first");
    Witness& second = Add("second");
    sender.onPing.Add(&first, [&] {
        first.node().DestroyImmediate();
        second.node().DestroyImmediate();
        sender.node().DestroyImmediate();
    });
    sender.onPing.Add(&second, [] { FAIL() << "a destroyed owner was called"; });
    // The fixture subscribes last, so its call has to arrive after the sender, and the event
    // inside it, are gone. A sender that lived on would raise again in the second frame and make
    // 10.
    sender.onPing.Add(this, &Lifecycle::HandleCount);
    sender.whenUpdated = [&] { sender.onPing.Raise(5); };
    Frames(2);
    EXPECT_EQ(count, 5);
}

TEST_F(Lifecycle, SubscriptionsChangedDuringARaise) {
    Event<int> event;
    event.Add(this, [&] {
        event.Remove(this, &Lifecycle::HandleCount);
        event.Add(this, &Lifecycle::HandleCount);
    });
    event.Add(this, &Lifecycle::HandleCount);
    event.Raise(1);
    EXPECT_EQ(count, 0) << "removed at once, added for the next raise";
    event.RemoveAll(this);
    EXPECT_FALSE(event.hasHandlers());
}

TEST_F(Lifecycle, ExceptionEndsOnlyItsOwnCall) {
    // An empty handle makes a's update fail; b's update must still run in that frame.
    Add("a").whenUpdated = [] { Handle<Node>()->SetActive(true); };
    Witness& b = Add("b");
    b.whenUpdated = [&] { ++count; };
    const auto inner = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken routine");
    };
    // The failure of inner passes through the co_await into this routine, so the line that sets
    // 100 is not reached and count keeps the 1 from b's update.
    const RoutineHandle routine = b.StartRoutine([&]() -> Routine {
        co_await inner();
        count = 100;
    });
    const RoutineHandle atOnce = b.StartRoutine([]() -> Routine {
        throw std::runtime_error("broken at once");
        // Not reached, but it is what makes the lambda a coroutine.
        co_return;
    });
    EXPECT_TRUE(atOnce.failed());
    EXPECT_FALSE(routine.failed());
    Frames();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(routine.running());
    EXPECT_TRUE(routine.failed());
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("broken at once"), HasSubstr("Witness on 'a'"), HasSubstr("broken routine")));
}

TEST_F(Lifecycle, RoutineMaySwitchOffItsOwnHost) {
    Witness& host = Add("host");
    const RoutineHandle routine = host.StartRoutine([&]() -> Routine {
        co_await NextFrame();
        // Switching the host off ends its routine, and switching it on again does not bring it
        // back.
        host.node().SetActive(false);
        host.node().SetActive(true);
        count = 1;
        co_await NextFrame();
        count = 2;
    });
    Frames(3);
    EXPECT_EQ(count, 1) << "it runs on to its next wait and no further";
    EXPECT_FALSE(routine.running() || routine.failed());
}

TEST_F(Lifecycle, TimedWaitsFollowTimeScalePauseAndReplacement) {
    Witness& host = Add("host");
    RoutineHandle routine = host.StartRoutine(Repeat(1, 1, [&] { ++count; }));
    // The tests run 30 frames to the second, so the first second ends with the thirtieth.
    Frames(29);
    EXPECT_EQ(count, 0);
    Frames();
    EXPECT_EQ(count, 1);

    routine.Pause();
    RunFor(5);
    routine.Resume();
    // Nothing was counted during the pause, and one second at double speed holds two more beats: 1
    // + 2 = 3.
    Time::SetTimeScale(2);
    RunFor(1);
    EXPECT_EQ(count, 3);

    routine.Replace(&host, After(1, [&] { count = -1; }));
    RunFor(3);
    EXPECT_EQ(count, -1);
}

TEST_F(Lifecycle, ReparentingKeepsWhatWasAskedAndFollowsTheNewParent) {
    Node& parent = Node::Create("parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalScale(2);
    parent.SetLocalRotation(90);
    Witness& child = Add("child");
    child.node().SetLocalPosition({5, 0});

    child.node().SetParent(&parent, Keep::WorldPosition);
    EXPECT_NEAR((child.node().position() - Vec3(5, 0)).length(), 0, 1e-5);
    child.node().SetLocalPosition({1, 0});
    // The local 1,0 is scaled to 2,0, turned to 0,2 and moved by 1,2,3.
    EXPECT_NEAR((child.node().position() - Vec3(1, 4, 3)).length(), 0, 1e-5);

    parent.SetActive(false);
    EXPECT_FALSE(child.isActiveAndEnabled());
    EXPECT_THROW(parent.SetParent(&child.node()), std::logic_error);
    // The child was off only through its parent, so leaving it is enough.
    child.node().SetParent(nullptr);
    EXPECT_TRUE(child.isActiveAndEnabled());
}

}  // namespace

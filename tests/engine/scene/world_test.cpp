/*
 * Loads small scenes from a test folder and checks what loading, unloading and keeping nodes does
 * to nodes, routines and network replies. The Scenes fixture notes loads, unloads, replies and
 * timers in heard, and Take empties it. Scripted answers are handed out in the order of the
 * requests, so the letter in a line tells which request it belongs to.
 */
#include "engine/scene/world.h"

#include "engine/platform/network.h"
#include "engine/resources/resources.h"
#include "support/engine_test.h"
#include "support/folders.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Lines = std::vector<std::string>;

struct Scenes : EngineTest {
    Scenes() {
        Resources::Get().AddFolder(TestPath("engine/scene/data"));
        // Comes before the two subscriptions, so this first load is not heard.
        world.LoadSceneNow("Town");
        world.onSceneLoaded.Add(this, [this](const std::string& name) { heard.push_back("loaded " + name); });
        world.onSceneUnloaded.Add(this, [this](const std::string& name) { heard.push_back("unloaded " + name); });
    }
    ~Scenes() override { world.Clear(); }

    Lines TopNames() const {
        Lines names;
        for (const Node* node : world.topNodes()) names.push_back(node->name);
        return names;
    }
    Lines Take() { return std::exchange(heard, {}); }

    // Both parameters are taken by value and so live in the coroutine's frame; possession goes
    // when the frame is freed, which is what its weak pointer shows.
    Routine AwaitReply(std::string who, [[maybe_unused]] std::shared_ptr<int> possession) {
        const HttpRequest request{.url = "https://county.test/"};
        const HttpReply reply = co_await Network::Send(request);
        heard.push_back(who + " awaited " + reply.body);
    }

    /// Leaves the node with a timer and two requests pending. The result expires once the awaiting routine is freed.
    std::weak_ptr<int> KeepBusy(Node& node) {
        auto& host = node.AddComponent<Component>();
        const auto possession = std::make_shared<int>();
        host.StartRoutine(After(1, [this, &node] { heard.push_back(node.name + " waited"); }));
        // The routine runs to its request at once, so it takes the earlier of the node's two
        // answers.
        host.StartRoutine(AwaitReply(node.name, possession));
        Network::Send({.url = "https://county.test/"}, &host,
                      [this, &node](const HttpReply& reply) { heard.push_back(node.name + " got " + reply.body); });
        return possession;
    }

    World& world = World::Get();
    Lines heard;
};

TEST_F(Scenes, AReplacedSceneEndsItsRoutinesAndRequestsWhileKeptNodesFinishTheirs) {
    const Handle<Node> clerk = world.Find("Clerk");
    Node& clock = *world.Find("Clock");
    const std::weak_ptr<int> clerksPossession = KeepBusy(*clerk);
    KeepBusy(clock);
    world.KeepAcrossScenes(clock);

    world.LoadScene("Town");
    EXPECT_TRUE(clerk);
    Frames();
    EXPECT_THAT(Take(), ElementsAre("unloaded Town", "loaded Town"));
    EXPECT_FALSE(clerk);
    EXPECT_TRUE(world.Find("Clerk"));

    // The clerk's requests use up a and b although their node is gone, which leaves c and d for
    // the clock.
    for (const char* body : {"a", "b", "c", "d"}) platform().scriptedHttp.Answer(200, body);
    RunFor(1.5f);
    EXPECT_THAT(Take(), ElementsAre("Clock got d", "Clock awaited c", "Clock waited"));
    EXPECT_TRUE(clerksPossession.expired());
}

TEST_F(Scenes, AReplyMayReplaceTheSceneOfThoseNextInLine) {
    // This request is sent first and gets a; its handler removes Town, and with it the clerk whose
    // answers and timer would come next.
    Network::Send({.url = "https://county.test/"}, world.Find("Hall"),
                  [this](const HttpReply&) { world.LoadSceneNow("Fair"); });
    KeepBusy(*world.Find("Clerk"));
    for (const char* body : {"a", "b", "c"}) platform().scriptedHttp.Answer(200, body);
    RunFor(1.5f);
    EXPECT_THAT(Take(), ElementsAre("unloaded Town", "loaded Fair"));
}

TEST_F(Scenes, AnAdditiveLoadJoinsAndASingleLoadSparesOnlyKeptNodes) {
    // Keeping the clerk lifts it out of its parent to the top, where it is listed after the nodes
    // of the scenes.
    world.KeepAcrossScenes(*world.Find("Clerk"));
    world.LoadSceneNow("Fair", LoadSceneMode::Additive);
    // New nodes join the active scene, still Town here, whatever was loaded last.
    Node::Create("Bench");
    world.SetActiveScene("Fair");
    Node::Create("Stall");
    EXPECT_THAT(TopNames(), ElementsAre("Hall", "Clock", "Bench", "Wheel", "Stall", "Clerk"));

    world.UnloadScene("Fair");
    Frames();
    EXPECT_THAT(TopNames(), ElementsAre("Hall", "Clock", "Bench", "Clerk"));
    EXPECT_EQ(world.activeScene(), "Town");

    world.LoadSceneNow("Fair", LoadSceneMode::Additive);
    Take();
    // The routine sits on the kept clerk, so it outlives the load that it awaits.
    world.Find("Clerk")->AddComponent<Component>().StartRoutine([this]() -> Routine {
        co_await world.LoadSceneAsync("Fair", LoadSceneMode::Single);
        heard.push_back("done");
    });
    Frames(3);
    EXPECT_THAT(Take(), ElementsAre("unloaded Fair", "unloaded Town", "loaded Fair", "done"));
    EXPECT_THAT(TopNames(), ElementsAre("Wheel", "Clerk"));
    EXPECT_EQ(world.activeScene(), "Fair");
}

TEST_F(Scenes, ABrokenOrMissingSceneIsNamedAndChangesNothing) {
    world.LoadScene("Ruin");
    world.LoadScene("Nowhere");
    Frames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Ruin.xml:3"), HasSubstr("Nowhere")));
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_THAT(TopNames(), ElementsAre("Hall", "Clock"));
}

}  // namespace

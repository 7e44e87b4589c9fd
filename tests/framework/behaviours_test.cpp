/*
 * Exercises the framework's behaviours inside the sample scene: sounds, pointer tests, state
 * listeners, alpha groups, spawners, activation rules and the device tiers. Tests build a small
 * tree from markup, let time pass with Frames or RunFor, and look at the tree, the sounds or the
 * logged errors. Time matters in many of them, since the behaviours act on waking, on a later
 * frame or after a delay. Device details are set on the platform before the Optimizer that reads
 * them is built.
 */
#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "framework/audio/sound_manager.h"
#include "framework/behaviours/alpha_group.h"
#include "framework/behaviours/state_listener.h"
#include "framework/toolkit/optimizer.h"
#include "framework/toolkit/util.h"
#include "sample_scene_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Utils::Optimizer;

struct BehavioursTest : SampleSceneTest {
    /// The effects started since the last call.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> names;
        for (const SoundInterface& sound : SoundManager::ActiveSounds()) names.push_back(sound.name());
        // Clears the started sounds once their names are copied, so the next call reports new ones
        // only.
        SoundManager::Destroy();
        return names;
    }
};

TEST_F(BehavioursTest, ControlsSoundAsTheirNearestUISoundsSays) {
    Node& root = Show(R"(<Widget><Row/><ToggleGroup allowSwitchOff="true"/>
        <UISounds>
          <buttonSounds click="confirm" clickDisabled="wrong" mouseOver="bell"/>
          <toggleSounds toggleOn="success" toggleOff="failure"/>
        </UISounds>
        <Widget size="90"><Button/><Label text="On"/></Widget>
        <Widget size="90"><Button interactable="false"/><Label text="Off"/></Widget>
        <Widget size="90"><Button/><Label text="Own"/><UISounds><buttonSounds click="news"/></UISounds></Widget>
        <Widget name="A" size="90"><Toggle group=".." isOn="true"/></Widget>
        <Widget name="B" size="90"><Toggle group=".."/></Widget>
      </Widget>)");
    for (const char* button : {"On", "Off", "Own"}) Tap(Locate(button));
    // "On" gives the hover and click sounds, while the disabled button gives just the disabled
    // one. "Own" has a nearer UISounds without a mouseOver, and the outer "bell" is not used in
    // its place.
    EXPECT_THAT(TakeSounds(), ElementsAre("bell", "confirm", "wrong", "news"));

    root.Find("B")->GetComponent<Toggle>()->SetIsOn(true);
    // With allowSwitchOff the group lets B go off again though no other toggle is turned on.
    root.Find("B")->GetComponent<Toggle>()->SetIsOn(false);
    EXPECT_THAT(TakeSounds(), ElementsAre("success", "failure"));
}

TEST_F(BehavioursTest, ThePointerTestCanBeHeldToOneCanvas) {
    const Canvas& back = *Show(R"(<Widget size="100"><Image/></Widget>)").GetComponentInParent<Canvas>();
    const Canvas& front = *Build(R"(<Widget><Canvas sortingOrder="1"/><Image/></Widget>)").GetComponent<Canvas>();
    // The front canvas covers this point as well, yet the back one still answers for itself.
    EXPECT_TRUE(Utils::Util::IsPointerOverUIObject(back, {640, 360}));
    EXPECT_FALSE(Utils::Util::IsPointerOverUIObject(back, {10, 10}));
    EXPECT_TRUE(Utils::Util::IsPointerOverUIObject(front, {10, 10}));
}

TEST_F(BehavioursTest, TheSearchForAChildGoesDownTheFirstBranchBeforeTheNext) {
    Node& root = Build(R"(<Node name="Root"><Node><Node name="Twin"/></Node><Node name="Twin"/></Node>)");
    EXPECT_EQ(Utils::Util::FindChildRecursively(root, "Root"), &root);
    // The nested Twin wins over the direct child because the first branch is searched to its
    // bottom. The search includes the root itself and minds case.
    EXPECT_EQ(Utils::Util::FindChildRecursively(root, "Twin"), root.children()[0]->children()[0]);
    EXPECT_EQ(Utils::Util::FindChildRecursively(root, "twin"), nullptr);
}

TEST_F(BehavioursTest, AStateEndsOncePerEntryAndWaitsForAListener) {
    Animator& animator =
        *Build(R"(<Node><Animator><State name="Wave" listener="Wave" duration="0.2"/></Animator></Node>)")
             .GetComponent<Animator>();
    EXPECT_EQ(StateListener::Find(animator, "wave"), nullptr);
    StateListener& listener = *StateListener::Find(animator, "Wave");
    // The 0.2 second state ends here with nobody listening. That end is kept and delivered once a
    // listener is added.
    RunFor(1);

    int ends = 0;
    listener.onStateEnd.Add(this, [&] { ++ends; });
    Frames(3);
    EXPECT_EQ(ends, 1);
    animator.Play("Wave");
    // Three frames at 30 a second are 0.1 seconds, half of the state, so the new entry has not
    // ended yet.
    Frames(3);
    EXPECT_EQ(ends, 1);
    RunFor(1);
    EXPECT_EQ(ends, 2);
}

TEST_F(BehavioursTest, AnAlphaGroupScalesWhatItRecorded) {
    Node& root = Show(R"(<Node><AlphaGroup/><Sprite name="Hidden" active="false"/></Node>)");
    const SpriteRenderer& sprite = *root.Find("Hidden")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite.opacity(), 1);
    // Each opacity must come from the recorded value of 1. Scaling the current one would give 0.25
    // * 0.5 = 0.125 on the second pass. The sprite is inactive throughout, so hidden ones are
    // recorded too.
    for (const float alpha : {0.25f, 0.5f, 0.f}) {
        root.GetComponent<Utils::AlphaGroup>()->alpha = alpha;
        Frames();
        EXPECT_EQ(sprite.opacity(), alpha);
    }
}

TEST_F(BehavioursTest, SpawnersPlaceTheirCopiesOnceAndLeave) {
    Node& root = Build(R"(<Node position="1,1">
        <Node name="List">
          <PrefabListSpawner disableOnSpawn="true"><prefabs><Node name="A" position="9,9"/></prefabs></PrefabListSpawner>
        </Node>
        <Node name="Single" position="2,3">
          <PrefabSpawner mode="delayed" delay="0.5" replace="true" prefabName="B"><prefab><Node/></prefab></PrefabSpawner>
        </Node>
      </Node>)");
    EXPECT_FALSE(root.Find("List/A")->activeSelf());
    // The copy drops the prefab's own 9,9 and sits at its parent's origin.
    EXPECT_EQ(root.Find("List/A")->localPosition(), Vec3());
    // The spawner component has removed itself, which is how a second spawn is ruled out.
    EXPECT_TRUE(root.Find("List")->components().empty());
    // 0.4 seconds is short of the 0.5 delay, and a second 0.4 passes it.
    RunFor(0.4f);
    EXPECT_FALSE(root.Find("B"));
    RunFor(0.4f);
    EXPECT_FALSE(root.Find("Single"));
    ASSERT_EQ(root.FindAll("B").size(), 1u);
    // The copy takes over the place of the node it replaces: 1,1 of the root plus 2,3.
    EXPECT_EQ(root.Find("B")->position(), Vec3(3, 4));
}

TEST_F(BehavioursTest, ActivationLeavesSubtreesWithTheirOwnRuleAlone) {
    Node& root = Build(R"(<Node><ActivateOnAwake/>
        <Node active="false"><Node name="Deep" active="false"><DeleteChildren/><Node name="Sample"/></Node></Node>
        <Node name="Own" active="false"><ActivateOnAwake/></Node>
      </Node>)");
    // Activation goes through nested inactive nodes. Waking Deep also runs its DeleteChildren,
    // which is why Sample is gone.
    EXPECT_TRUE(root.Find("Deep")->activeInHierarchy());
    // A node with an ActivateOnAwake of its own is left to that component, which cannot wake while
    // the node is inactive.
    EXPECT_FALSE(root.Find("Own")->activeSelf());
    EXPECT_FALSE(root.Find("Sample"));
}

TEST_F(BehavioursTest, TheTierFollowsMemoryAndExactModelNames) {
    using Tier = Optimizer::DeviceType;
    // The values sit on both sides of each limit: memory of 384 is still Crap and 385 is Low, 767
    // is Low and 768 High. A last number of 63 gives Crap whatever the memory. Model names must
    // match in full and in case, so "old" stays High and "Older" is not taken for "Old".
    const std::pair<DeviceInfo, Tier> cases[] = {
        {{"", 1, 385, 64}, Tier::Low},       {{"", 1, 384, 64}, Tier::Crap},    {{"", 1, 768, 63}, Tier::Crap},
        {{"", 1, 767, 64}, Tier::Low},       {{"old", 1, 768, 64}, Tier::High}, {{"Old", 1, 768, 64}, Tier::Low},
        {{"Older", 1, 768, 64}, Tier::Crap},
    };
    for (const auto& [device, tier] : cases) {
        platform().device = device;
        Show(R"(<Node><Optimizer lowDevices="Old" crapDevices="Older"/></Node>)");
        EXPECT_EQ(Optimizer::instance->deviceType, tier) << device.model << device.systemMemory;
    }
}

TEST_F(BehavioursTest, TheLowestTierShrinksTheScreenOnlyOnce) {
    platform().device.systemMemory = 256;
    for (const auto& [before, after] :
         {std::pair<PixelSize, Vec2>{{1024, 600}, {819, 480}}, {{1280, 720}, {960, 540}}}) {
        platform().SetResolution(before);
        // The second load starts from the reduced screen. Shrinking it again by the same ratio
        // would turn 819x480 into about 655x384.
        for (int load = 0; load < 2; ++load) {
            LoadScene();
            Frames();
            EXPECT_EQ(Screen::size(), after);
        }
    }
}

TEST_F(BehavioursTest, OnlyTheHighTierSwapsInTheFinerSprite) {
    const auto spriteAfterSwap = [this](const std::string& finer) {
        // The quotes around the path belong to the raw strings, one closing and one opening around
        // the inserted name.
        return Build(R"(<Sprite sprite="icons/department/worksAMB"><TextureSwitcher sdPath="x" hdPath=")" + finer +
                     R"("/></Sprite>)")
            .GetComponent<SpriteRenderer>()
            ->sprite();
    };
    const std::string finer = "map/department/worksAMB";
    const SpritePtr expected = Sprite::Require(finer);
    // The same markup gives a different sprite before and after the frames below, so the swap
    // depends on what they set up.
    EXPECT_NE(spriteAfterSwap(finer), expected);
    Frames();
    EXPECT_EQ(spriteAfterSwap(finer), expected);
    // A path with no sprite clears the sprite instead of keeping the old one, and logs an error.
    EXPECT_EQ(spriteAfterSwap("nothing"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unable to get sprite at path 'nothing'!")));
}

}  // namespace

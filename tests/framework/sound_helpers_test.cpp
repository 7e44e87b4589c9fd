/*
 * Checks two helpers that start sounds, a player with a delay and a node that sounds when enabled,
 * by counting the active sounds of a name.
 */
#include "framework/audio/sfx_cacher.h"
#include "framework/audio/sound_manager.h"
#include "support/framework_test.h"

namespace {

using SoundHelpersTest = FrameworkTest;

size_t Playing(std::string_view name) { return SoundManager::GetActiveSoundsByName(name).size(); }

TEST_F(SoundHelpersTest, ACachedSoundPlaysOnceWhenItsDelayHasBeenStepped) {
    auto& cacher = Node::Create("Resident").AddComponent<SFXCacher>();
    cacher.Play("bus", 0);
    EXPECT_EQ(Playing("bus"), 1u);

    cacher.Play("park", 0.1f);
    // Replaces the waiting "park", which therefore stays silent.
    cacher.Play("clinic", 0.41f);
    // Passing time does not shorten the delay; only UpdateDelay does.
    RunFor(0.5f);
    // The steps add up to 0.2, 0.4 and 0.6, so 0.41 is passed at the third. The fourth shows that
    // it does not play again.
    for (const size_t expected : {0, 0, 1, 1}) {
        cacher.UpdateDelay(0.2f);
        EXPECT_EQ(Playing("clinic"), expected);
    }
    EXPECT_EQ(Playing("park"), 0u);
    EXPECT_EQ(Playing("bus"), 1u);
}

TEST_F(SoundHelpersTest, ANodeSoundsEachTimeItIsSwitchedOn) {
    Node& node = Build(R"(<Node><PlaySFXOnEnable audioClip="bus"/></Node>)");
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(Playing("bus"), 2u);
}

}  // namespace

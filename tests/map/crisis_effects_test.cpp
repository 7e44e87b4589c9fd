/*
 * Takes the running map through crisis changes and compares what the scene then shows and plays.
 * Tests set a crisis through the game, let time pass with RunFor or Frames, and read the result
 * back from nodes found by name, so the order of those steps and the seconds between them are part
 * of what is tested. The rule test builds its own small node tree instead and looks at which
 * children are switched on.
 */
#include "engine/render/particle_system.h"
#include "framework/audio/sound_manager.h"
#include "framework/behaviours/alpha_group.h"
#include "map/crisis/crisis_effect.h"
#include "support/county_test.h"

namespace {

class CrisisEffectsTest : public CountyTest {
protected:
    /// The names of the effects that are switched on.
    static std::string Showing() {
        // Names are joined without a separator, so equality with a single name also proves that no
        // second effect is on.
        std::string names;
        for (const auto* effect : Find("CrisisEffects").GetComponentsInChildren<CrisisEffect>()) {
            names += effect->node().name;
        }
        return names;
    }

    static float Opacity(std::string_view crisis) {
        return Find("CrisisEffects").Find(crisis)->Find("Scenery")->GetComponent<Utils::AlphaGroup>()->alpha;
    }
};

TEST_F(CrisisEffectsTest, EveryCrisisHasSettingsAndSceneryThatGivesWayToTheNext) {
    for (const auto& [crisis, name] : EnumMembers<CrisisType>()) {
        EXPECT_TRUE(game().FindCrisisSettings(crisis)) << name;
        game().SetCrisis(crisis);
        // A fade takes about a second, so by now the scenery of the crisis before has gone as
        // well.
        RunFor(1.3f);
        EXPECT_EQ(Showing(), name);
        int particles = 0;
        for (const auto* system : Find("CrisisEffects").GetComponentsInChildren<ParticleSystem>()) {
            particles += system->particleCount();
        }
        EXPECT_GT(particles, 10) << name;
    }
    game().SetCrisis(std::nullopt);
    RunFor(1.3f);
    EXPECT_EQ(Showing(), "");
}

TEST_F(CrisisEffectsTest, SceneryFadesInOnlyOnceAndNeverOutlastsItsCrisis) {
    game().SetCrisis(CrisisType::Wildfire);
    RunFor(0.5f);
    EXPECT_NEAR(Opacity("Wildfire"), 0.5f, 0.1f);
    // Hiding halfway through the fade must finish it: opacity is 1 on return, neither 0.5 nor a
    // fresh start from 0.
    map().Hide();
    map().Show();
    Frames();
    EXPECT_EQ(Opacity("Wildfire"), 1);

    map().Hide();
    game().SetCrisis(std::nullopt);
    EXPECT_EQ(Showing(), "");

    map().Show();
    game().SetCrisis(CrisisType::Wildfire);
    RunFor(1);
    game().SetCrisis(std::nullopt);
    // The scenery is still fading out here, and hiding the map has to end that too.
    RunFor(0.3f);
    map().Hide();
    map().Show();
    EXPECT_EQ(Showing(), "");
}

TEST_F(CrisisEffectsTest, AnEarthquakeShakesSilentlyAtFirstAndThenWithSound) {
    const Node& camera = game().camMain().node();
    const Vec3 rest = camera.position();
    const auto rumbles = [] { return SoundManager::GetActiveSoundsByName("crisisEarthquake").size(); };
    EXPECT_EQ(rest.xy(), Vec2());

    game().SetCrisis(CrisisType::Earthquake);
    Frames(3);
    EXPECT_NE(camera.position(), rest);
    RunFor(3);
    EXPECT_EQ(camera.position(), rest);
    // The first shake is over after three seconds without a sound. The rumble is heard only in a
    // later one, about 4.4 seconds in.
    EXPECT_EQ(rumbles(), 0u);
    RunFor(1.4f);
    EXPECT_EQ(rumbles(), 1u);

    game().SetCrisis(std::nullopt);
    RunFor(5.5f);
    EXPECT_EQ(camera.position(), rest);
    EXPECT_EQ(rumbles(), 0u);
}

TEST_F(CrisisEffectsTest, EnableIfCrisisFollowsItsRule) {
    const Node& root = Template::FromXml(R"(<Node>
        <Node name="fire "><EnableIfCrisis crisis="Wildfire"/></Node>
        <Node name="noFire "><EnableIfCrisis crisis="Wildfire" invert="true"/></Node>
        <Node name="any "><EnableIfCrisis anyCrisis="true"/></Node>
        <Node name="calm "><EnableIfCrisis anyCrisis="true" invert="true"/></Node>
    </Node>)")
                           ->Instantiate();
    const auto on = [&] {
        std::string names;
        for (const Node* child : root.children()) names += child->activeSelf() ? child->name : "";
        return names;
    };
    Frames();
    // Until the content has loaded, even the inverted rules keep their nodes off.
    EXPECT_EQ(on(), "");
    game().content.OnContentLoaded.Raise();
    EXPECT_EQ(on(), "noFire calm ");
    game().SetCrisis(CrisisType::Wildfire);
    // No frame runs after SetCrisis, so the nodes must switch within the call itself.
    EXPECT_EQ(on(), "fire any ");
    game().SetCrisis(CrisisType::Earthquake);
    EXPECT_EQ(on(), "noFire any ");
}

}  // namespace

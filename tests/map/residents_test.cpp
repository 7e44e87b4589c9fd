/*
 * Follows residents of the map from spawning to recycling and checks patience, walking, voices,
 * panic looks and leaving. Spawn hands out a resident with a request and makes its events append
 * words to `heard`, so a test can compare a whole life, in order, with one string. Residents are
 * pooled: a recycled one comes back as the same object, which is why several tests look for traces
 * of an earlier life. Tests that reuse `heard` must clear it before the next resident starts.
 */
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/sound_manager.h"
#include "map/residents/radial_fill.h"
#include "support/county_test.h"

using testing::HasSubstr;

namespace {

class ResidentsTest : public CountyTest {
protected:
    static const Settings::ResidentSettings& tuning() { return game().settings().resident; }
    static const std::string& Animation(const Resident& resident) { return resident.animator().stateName(1); }
    static Node& Indicator(const Resident& resident) { return *resident.node().Find("Indicator"); }
    // The share of waiting time left, read from the indicator's fill: it runs from 1 down to 0, so
    // after 97% of the duration it is about 0.03.
    static float Patience(const Resident& resident) {
        return Indicator(resident).Find("Time")->GetComponent<RadialFill>()->fillAmount();
    }
    static Color Skin(const Resident& resident, std::string_view sprite) {
        return resident.node().Find(sprite)->GetComponent<SpriteRenderer>()->color();
    }

    /// A resident whose events are written to `heard`.
    Resident& Spawn(GenderType gender = GenderType::Female) {
        Resident& resident = *Handle<Resident>(map().SpawnResident(gender));
        resident.SetRequest(game().content.GetRequests().front().id, 0);
        const auto listen = [&](Event<Resident&>& event, const char* word) {
            // A pooled resident may still carry the listener of its last life, and a second one
            // would write each word twice.
            event.RemoveAll(this);
            event.Add(this, [this, word] { heard += word; });
        };
        listen(resident.onIgnored, "ignored ");
        listen(resident.onLeave, "leave ");
        listen(resident.onRecycled, "recycled ");
        return resident;
    }

    // Gives up after 3000 frames. It returns at once if the word is already in `heard`, and a
    // failed ASSERT here leaves only this helper, not the calling test.
    void RunUntilHeard(std::string_view word) {
        for (int frame = 0; frame < 3000 && heard.find(word) == heard.npos; ++frame) Frames();
        ASSERT_THAT(heard, HasSubstr(word));
    }

    // Waypoint queries skip switched-off points, so afterwards no search by this flag finds
    // anything.
    void SwitchOff(Waypoint::Flags flag) {
        for (Waypoint* point : map().waypointManager().GetWaypointsWithFlags({flag})) point->node().SetActive(false);
    }

    std::string heard;
};

TEST_F(ResidentsTest, AnIgnoredResidentStopsTakingTapsThenLeaves) {
    Resident& resident = Spawn();
    RunFor(tuning().duration * 0.97f);
    EXPECT_TRUE(resident.isInteractable());
    EXPECT_NEAR(Patience(resident), 0.03f, 0.005f);
    RunFor(tuning().duration * 0.02f);
    // At 99% of the duration taps are already refused, although the resident has not yet been
    // reported as ignored.
    EXPECT_FALSE(resident.isInteractable());
    EXPECT_EQ(heard, "");

    RunUntilHeard("recycled");
    EXPECT_EQ(heard, "ignored leave recycled ");
}

TEST_F(ResidentsTest, OnlyPlainWaitingUsesUpPatience) {
    Resident& resident = Spawn();
    RunFor(2);
    const float left = Patience(resident);

    resident.FollowPlayer();
    RunFor(2);
    resident.FindNewWaitingPosition();
    // Of these three seconds, 1 passes before the panic and 1.8 after the resume, 2.8 in all. The
    // five seconds of panic and the five of Pause must not count, or the mark would be gone by the
    // check. The last half second brings the sum to 3.3, and patience runs again.
    resident.PauseLeaveTimer(3);
    RunFor(1);
    resident.EnablePanicMode();
    RunFor(5);
    resident.DisablePanicMode();
    resident.Pause();
    RunFor(5);
    resident.Resume();
    RunFor(1.8f);
    // Exact equality is intended: not even one frame of following, panic or pause may use up
    // patience.
    EXPECT_EQ(Patience(resident), left);
    EXPECT_TRUE(Indicator(resident).Find("PauseMark")->activeInHierarchy());

    RunFor(0.5f);
    EXPECT_LT(Patience(resident), left);
    EXPECT_FALSE(Indicator(resident).Find("PauseMark")->activeInHierarchy());
}

TEST_F(ResidentsTest, TheIndicatorShowsTheSizeOfTheImpactAndTheCost) {
    const auto& requests = game().content.GetRequests();
    const auto unpopular = std::find_if(requests.begin(), requests.end(), [](auto& each) { return each.impact == -2; });
    Resident& resident = Spawn();
    session().GetYear(0).costInterval = 10000;
    // Replaces the request that Spawn gave. An impact of -2 lights two icons, as only its size
    // counts, and a cost of 5000 against an interval of 10000 lights one of three.
    resident.SetRequest(unpopular->id, 5000);

    std::string lit;
    for (const char* icon : {"Impact1", "Impact2", "Impact3", "Cost1", "Cost2", "Cost3"}) {
        lit += Skin(resident, icon).a == 1 ? '*' : '-';
    }
    EXPECT_EQ(lit, "**-*--");
}

TEST_F(ResidentsTest, ResidentsWhoChooseTheSameWaitPointSpreadOut) {
    std::vector<Resident*> residents;
    for (int i = 0; i < 5; ++i) {
        Resident& resident = *residents.emplace_back(&Spawn());
        // Starting points lie only 0.01 apart, so that all five make the same choice of wait
        // point.
        resident.node().SetPosition(player().node().position() + Vec3(0.01f * static_cast<float>(i), 0));
        resident.FindNewWaitingPosition();
    }
    RunFor(20);
    for (const Resident* resident : residents) {
        EXPECT_FALSE(resident->path);
        // The resident itself is passed along to be left out of the search, as it would otherwise
        // be its own neighbour.
        EXPECT_FALSE(game().AreThereNearbyResidents(resident->node().position(), 0.5f, resident));
        EXPECT_TRUE(resident->GetParts()[0]->node().activeInHierarchy()) << "It has its back to the viewer";
    }
}

TEST_F(ResidentsTest, AFollowerTrailsThePlayerAndStopsShort) {
    Resident& resident = SpawnAt(player().node());
    resident.FollowPlayer();
    for (const ServiceType service : {ServiceType::clerkAMB, ServiceType::humanAMB}) {
        map().ClickBuilding(*map().GetServiceBuilding(service));
        FinishWalk();
        // The player has arrived by now. The extra seconds let the follower catch up and stop at
        // its distance.
        RunFor(3);
        EXPECT_NEAR(Distance(resident.position(), player().position()), tuning().followDistance, 0.2f);
    }
}

TEST_F(ResidentsTest, AFulfilledResidentSpeaksOnceInTheirOwnVoice) {
    for (const auto& [gender, isGood, line] : {std::tuple{GenderType::Female, true, "female_resident_fulfilled_good_0"},
                                               std::tuple{GenderType::Male, false, "male_resident_fulfilled_bad_0"}}) {
        // Matches by prefix, so any sound whose name goes on after `line` counts too. The
        // init-capture turns the structured binding into an ordinary variable, since lambdas
        // cannot capture bindings directly before C++20.
        const auto voices = [line = line] {
            return SoundManager::ActiveSounds([&](auto& sound) { return sound.name().starts_with(line); }).size();
        };
        heard.clear();
        Resident& resident = Spawn(gender);
        resident.Fulfill(isGood);
        // Comes too late to matter: the animation stays "Fulfilled", and one voice is heard, not
        // two.
        resident.Reject();
        RunFor(0.3f);
        EXPECT_EQ(Animation(resident), "Fulfilled");
        // The voice lags behind the animation: silent at 0.3 seconds, speaking by 0.5.
        EXPECT_EQ(voices(), 0u);
        RunFor(0.2f);
        EXPECT_EQ(voices(), 1u);
        RunUntilHeard("recycled");
    }
}

TEST_F(ResidentsTest, EachKindOfPanicHasItsLookAndPace) {
    const struct {
        CrisisType crisis;
        const char* animation;
        float pace;
    } cases[] = {{CrisisType::Wildfire, "Crisis", 1},
                 {CrisisType::FreezingTemp, "Shiver", 0.5f},
                 {CrisisType::FoodContamination, "Zombie", 0.5f}};
    Resident& resident = Spawn();
    const Color healthy = Skin(resident, "Waist/Front/NearArm");

    for (const auto& [crisis, animation, pace] : cases) {
        // EnablePanicMode takes no argument, so the kind of panic comes from the session, which is
        // written directly here without starting the crisis on the map.
        session().crisis = crisis;
        resident.EnablePanicMode();
        RunFor(15);
        // The look and the pace must survive the map being hidden and shown in the middle of a
        // panic.
        map().Hide();
        map().Show();
        Frames(2);
        EXPECT_TRUE(resident.path);
        EXPECT_EQ(Animation(resident), animation);
        EXPECT_EQ(resident.pathSpeed, tuning().speed * pace);
        // Only food contamination changes the skin, so for the other two crises the colour must
        // equal the healthy one.
        EXPECT_EQ(Skin(resident, "Waist/Front/NearArm") != healthy, crisis == CrisisType::FoodContamination);
        EXPECT_FALSE(resident.isInteractable());

        resident.DisablePanicMode();
        EXPECT_EQ(Skin(resident, "Waist/Front/NearArm"), healthy);
        EXPECT_EQ(Skin(resident, "Neck/Back/Skull"), Color::White());
        EXPECT_TRUE(resident.isInteractable());
    }
}

TEST_F(ResidentsTest, ALeavingResidentIsRecycledOnceWhateverInterrupts) {
    const std::function<void(Resident&)> interruptions[] = {
        [&](Resident& resident) {
            // Ending a panic normally makes a resident wait for taps again. One that is already
            // leaving must go on leaving.
            resident.EnablePanicMode();
            RunFor(2);
            resident.DisablePanicMode();
        },
        [&](Resident&) {
            map().Hide();
            map().Show();
        },
    };
    // During the animation, during the delay after it, and during the vanish.
    for (const float moment : {0.5f, 1.8f, 2.3f}) {
        for (const auto& interrupt : interruptions) {
            heard.clear();
            Resident& resident = Spawn();
            resident.Reject();
            RunFor(moment);
            interrupt(resident);
            RunFor(5);
            // Comparing the whole string rules out a second "leave" or "recycled" from a step that
            // ran twice, and a departure that got stuck.
            EXPECT_EQ(heard, "leave recycled ") << moment;
        }
    }
}

TEST_F(ResidentsTest, NothingOfOneLifeReachesTheNext) {
    for (const float moment : {0.5f, 1.8f, 2.3f}) {
        Resident& first = Spawn();
        // If this pause leaked into the next life, patience would still be full after four
        // seconds, and the check for less than 1 would fail.
        first.PauseLeaveTimer(100);
        first.Reject();
        RunFor(moment);
        map().Pause();
        map().RecycleAllResidents();
        map().Resume();
        // Puts the recycled node first among its siblings so that the next spawn picks it. The
        // ASSERT below confirms the reuse, without which the test would prove nothing.
        first.node().SetSiblingIndex(0);

        heard.clear();
        ASSERT_EQ(&Spawn(), &first);
        RunFor(4);
        EXPECT_EQ(heard, "") << moment;
        EXPECT_TRUE(first.isInteractable());
        EXPECT_LT(Patience(first), 1);
        // A leftover of the interrupted departure could have left the bubble at another scale.
        EXPECT_EQ(Indicator(first).Find("Bubble")->localScale().x, 1);
        map().RecycleAllResidents();
    }
}

TEST_F(ResidentsTest, OneOfACrowdCanNeverBeTalkedTo) {
    // This first life has a request, so the pool holds a resident that could once be talked to.
    Resident& earlier = Spawn();
    map().RecycleAllResidents();
    earlier.node().SetSiblingIndex(0);
    map().onClickResident.Add(this, [] { ADD_FAILURE(); });

    // Spawned without the helper, so no request is set. That is what makes this resident one of
    // the crowd.
    Resident& extra = *Handle<Resident>(map().SpawnResident(GenderType::Male));
    TapResident(extra);
    extra.EnablePanicMode();
    // Vanishing between the start and the end of the panic checks that DisablePanicMode does not
    // make the resident tappable again.
    extra.Vanish();
    extra.DisablePanicMode();
    TapResident(extra);
    EXPECT_FALSE(Indicator(extra).activeSelf());
}

TEST_F(ResidentsTest, WithNowhereToGoAResidentWarnsAndStays) {
    Resident& resident = SpawnAt(player().node());
    SwitchOff(Waypoint::Flags::ResidentStop);
    SwitchOff(Waypoint::Flags::ResidentGateway);
    // Throws away warnings gathered so far, so that the list below holds only those of the three
    // calls.
    TakeWarnings();

    resident.FindNewWaitingPosition();
    resident.GotoExit();
    resident.EnablePanicMode();
    EXPECT_FALSE(resident.path);
    // One warning for each call, in call order: the wait point, the exit, then the panic walk.
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("[Resident] Unable to find valid wait point",
                                                     HasSubstr("ResidentGateway"), HasSubstr("ResidentStop")));
}

}  // namespace

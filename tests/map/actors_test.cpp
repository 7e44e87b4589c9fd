/*
 * Checks how characters are dressed from a shared pool of body parts, how their one-off animations
 * report back, and how the player walks, pauses and is heard. The dressing tests count the free
 * parts before and after, so a part that is lost or left on a rig shows up as a difference. Where
 * a shortage or a refusal is expected, the messages are collected after the step that causes them
 * and compared. The walking tests start from the origin through Walk, which lets them work out
 * positions from speed and time.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/sound_manager.h"
#include "support/county_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Waypoints::Path;

namespace {

class ActorsTest : public CountyTest {
protected:
    static ActorFactory& factory() { return game().actorFactory(); }
    // Asking for the base type counts heads, torsos and legs together, so one number is enough to
    // notice a part of any kind that did not come back.
    static size_t FreeParts() { return factory().GetPartsByType<ActorPart>().size(); }
    // The path is looked up from the actor's own node and must lead to a node with a
    // SpriteRenderer, as nothing is checked here.
    static SpriteRenderer& SpriteOf(const Actor& actor, std::string_view path) {
        return *Handle<Node>(actor.node().Find(path))->GetComponent<SpriteRenderer>();
    }

    // Each call makes a new rig, which wears nothing until AssembleActor or MountParts dresses it.
    UIActor& Figure() { return Template::Require("Prefabs/UIActor")->Instantiate<UIActor>(); }

    /// Takes the matching parts out of the pool, as if someone were wearing them.
    template <class Part>
    void UseUp(const std::function<bool(const Part&)>& matches) {
        for (Part* part : factory().GetPartsByType<Part>()) {
            if (matches(*part)) part->node().SetParent(nullptr);
        }
    }

    // Starting at the origin makes a point both the direction and the distance. At the default
    // speed of 3, a walk to {3, 0} takes one second.
    void Walk(std::vector<Vec2> points, float speed = 3) {
        player().node().SetPosition({});
        player().FollowPath(Path(std::move(points)), speed);
    }
};

TEST_F(ActorsTest, TheIdOfEveryHeadTellsItsGender) {
    // Indexed by the bool female below: set 0 holds the other heads, set 1 the female ones.
    std::set<std::string> ids[2];
    for (const ActorPartHead* head : factory().GetPartsByType<ActorPartHead>()) {
        const bool female = head->gender() == GenderType::Female;
        EXPECT_EQ(head->id().find("Female") != std::string::npos, female) << head->id();
        // The search above is case-sensitive and would miss a lowercase "female" in the id of a
        // male head, so that is ruled out separately.
        EXPECT_TRUE(female || head->id().find("female") == std::string::npos) << head->id();
        ids[female].insert(head->id());
    }
    // Sets drop repeats, which matters because a front part and its back part share one id.
    EXPECT_EQ(ids[0].size(), ids[1].size());
}

TEST_F(ActorsTest, RandomDressFollowsTheRulesAndEveryPartComesBack) {
    const size_t before = FreeParts();
    std::set<std::string> torsos;
    // The genders take turns, so each is dressed 60 times. That gives the random choice enough
    // goes to bring up all 14 torsos expected at the end.
    for (int i = 0; i < 120; ++i) {
        const GenderType gender = i % 2 ? GenderType::Female : GenderType::Male;
        Resident& resident = *Handle<Resident>(factory().CreateRandomResident({"MaleCap", "FemaleBob"}, gender));
        const ActorParts parts = resident.GetParts();
        // Neither the heads named as taken in the call nor the player's own head may be dealt out
        // again.
        EXPECT_THAT((std::vector<std::string>{"MaleCap", "FemaleBob", session().headId}),
                    testing::Not(Contains(parts[0]->id())));
        // The head, torso and legs seen from the front are at 0 to 2, the same kinds seen from
        // behind at 3 to 5. So parts[4] is the back of the torso in parts[1].
        for (int kind = 0; kind < 3; ++kind) {
            EXPECT_EQ(parts[kind]->gender(), gender);
            EXPECT_EQ(parts[kind + 3]->id(), parts[kind]->id());
            EXPECT_EQ(parts[kind + 3]->facing(), ActorPart::Facing::Back);
        }
        EXPECT_EQ(dynamic_cast<ActorPartTorso&>(*parts[1]).hasSkirt(),
                  dynamic_cast<ActorPartLegs&>(*parts[2]).forSkirt());
        // The arm is a sprite of its own, so the head's colour has to be carried over to it or the
        // skin would not match.
        EXPECT_EQ(SpriteOf(resident, "Waist/Back/FarArm").color(), dynamic_cast<ActorPartHead&>(*parts[0]).color());
        torsos.insert(parts[1]->id());
        // Without this, each round would keep its parts and the final count would fall short.
        factory().RecycleActor(resident);
    }
    EXPECT_EQ(torsos.size(), 14u);
    EXPECT_EQ(FreeParts(), before);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(ActorsTest, AHeadIsSharedOnlyWhenItsGenderHasNoOther) {
    ActorFactory::PartIds women;
    for (const ActorPartHead* head : factory().GetPartsByType<ActorPartHead>()) {
        if (head->gender() == GenderType::Female) women.push_back(head->id());
    }
    // With each female head named as taken, no unused one is left. The factory has to share one
    // and warn about it instead of returning nobody.
    const Resident* resident = factory().CreateRandomResident(women, GenderType::Female);
    ASSERT_TRUE(resident);
    EXPECT_TRUE(resident->hasFemaleVoice());
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Unable to find a head")));
}

TEST_F(ActorsTest, NobodyIsHalfDressedWhenAPartRunsOut) {
    // Only the legs seen from behind are gone, so the rest of an outfit can still be found.
    // Dressing that took parts as it went would leave some of them missing from the pool.
    UseUp<ActorPartLegs>([](const ActorPartLegs& legs) { return legs.facing() == ActorPart::Facing::Back; });
    // Counted after UseUp, so the legs removed on purpose do not disturb the comparison.
    const size_t before = FreeParts();
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(map().SpawnResident(GenderType::Male));
    UIActor& figure = Figure();
    EXPECT_FALSE(factory().AssembleActor(figure, "MaleCap", "MaleSuit", "MaleSuit"));

    EXPECT_THAT(figure.GetParts(), IsEmpty());
    EXPECT_EQ(FreeParts(), before);
    const auto warnings = TakeWarnings();
    EXPECT_THAT(warnings, Contains("[ActorFactory] Not enough body parts!"));
    // A failed spawn must also give back the resident it borrowed, or twenty in a row could end in
    // a warning about an empty pool.
    EXPECT_THAT(warnings, testing::Not(Contains(HasSubstr("pool is empty"))));
}

TEST_F(ActorsTest, ADressedRigRefusesMoreParts) {
    const size_t before = FreeParts();
    // The player is dressed already, so the call must be refused before it changes the old outfit
    // or takes a part.
    EXPECT_FALSE(factory().AssembleActor(player(), "FemaleBun", "FemaleDress", "FemaleDress"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Remove existing actor parts first")));
    EXPECT_EQ(player().GetParts()[0]->id(), session().headId);
    EXPECT_EQ(FreeParts(), before);
}

TEST_F(ActorsTest, GivingPartsBackTwiceNeverStripsTheirNextWearer) {
    UIActor& first = Figure();
    UIActor& second = Figure();
    factory().AssembleActor(first, "MaleCap", "MaleSuit", "MaleSuit");
    // The list has to be saved now, because the first figure gives its parts up in the next step.
    const ActorParts parts = first.GetParts();
    factory().RecycleActorParts(&first);
    second.MountParts(parts);
    // The parts now hang on the second figure. Recycling by a remembered list instead of by what
    // is mounted would strip it here.
    factory().RecycleActorParts(&first);
    EXPECT_EQ(second.mountedParts().size(), Actor::PART_COUNT);
}

TEST_F(ActorsTest, APartFromAViewIsLikeNewOnTheMap) {
    UIActor& figure = Figure();
    factory().AssembleActor(figure, "FemaleBob", "FemaleDress", "FemaleDress");
    Frames();
    const ActorParts parts = figure.GetParts();
    SpriteRenderer& face = SpriteOf(figure, "Face");
    // Kept for the last check, where going back to sorting by order must restore this same value.
    const int order = face.sortingOrder();
    // The colour and the enabled flag are spoiled on purpose, to see that the next wearer gets
    // neither change.
    face.SetColor(Color::Black());
    face.SetEnabled(false);
    factory().RecycleActorParts(&figure);

    factory().RecycleActorParts(&player());
    player().MountParts(parts);
    EXPECT_TRUE(face.enabled());
    EXPECT_EQ(face.color(), Color::White());
    EXPECT_EQ(face.sortingLayer(), SortingLayer::Default);
    EXPECT_EQ(face.sortingOrder(), 0);
    // On the map the sorting order stays 0 and depth decides. The camera looks from negative z, so
    // the smaller z of the face puts it in front of the skull.
    EXPECT_LT(face.node().position().z, SpriteOf(player(), "Neck/Front/Skull").node().position().z);

    parts[0]->SetSortingMethod(ActorPart::SortingMethod::SortingOrder);
    EXPECT_EQ(face.sortingOrder(), order);
}

TEST_F(ActorsTest, AOneOffAnimationCompletesExactlyOnce) {
    int calls = 0;
    const Action count = [&] { ++calls; };
    for (const auto play : {&Actor::PlayFulfilled, &Actor::PlayRejected, &Actor::PlayIgnored}) {
        calls = 0;
        UIActor& figure = Figure();
        (figure.*play)(count);
        RunFor(0.5f);
        EXPECT_EQ(calls, 0);
        RunFor(2);
        EXPECT_EQ(calls, 1);

        figure.PlayIdle();
        Frames();
        (figure.*play)(count);
        // No time runs between off and on, so the second call must come from the switching itself.
        // The wait afterwards shows that the cut-off animation does not report again.
        figure.node().SetActive(false);
        figure.node().SetActive(true);
        EXPECT_EQ(calls, 2);
        RunFor(2);
        EXPECT_EQ(calls, 2);
    }
}

TEST_F(ActorsTest, AVanishWaitsForTheCharacterToBeSwitchedOn) {
    UIActor& figure = Figure();
    int vanished = 0;
    figure.onVanishComplete.Add(this, [&] { ++vanished; });
    figure.node().SetActive(false);
    figure.Vanish();
    RunFor(1);
    EXPECT_EQ(vanished, 0);
    // The vanish asked for while the figure was off is finished inside this call, without a frame
    // in between, and it turns the figure off again.
    figure.node().SetActive(true);
    EXPECT_EQ(vanished, 1);
    EXPECT_FALSE(figure.node().activeSelf());
}

TEST_F(ActorsTest, AWalkerFacesTheWayItGoes) {
    using Facing = Actor::Facing;
    // The cases follow one rule: a y of zero or more shows the back, and the side is Right only
    // when x and y have the same sign. For {2, 0} the product is 0, which gives BackLeft.
    const std::pair<Vec2, Facing> cases[] = {{{2, 1}, Facing::BackRight},
                                             {{-2, 1}, Facing::BackLeft},
                                             {{2, 0}, Facing::BackLeft},
                                             {{-2, -1}, Facing::FrontRight},
                                             {{2, -1}, Facing::FrontLeft}};
    for (const auto& [target, facing] : cases) {
        Walk({target});
        Frames(3);
        EXPECT_EQ(player().facing(), facing) << target.x << "," << target.y;
        const bool fromBehind = facing == Facing::BackLeft || facing == Facing::BackRight;
        EXPECT_EQ(player().GetParts()[3]->node().activeInHierarchy(), fromBehind);
        // Comparing two bools with EXPECT_NE says that the front head is on show exactly when the
        // back one is not.
        EXPECT_NE(player().GetParts()[0]->node().activeInHierarchy(), fromBehind);
        // Depth grows with height, so a walker at y 1 lies at z 1.25, behind those further down.
        EXPECT_FLOAT_EQ(player().node().position().z, player().position().y * 1.25f);
    }
}

TEST_F(ActorsTest, AWalkSurvivesAPauseAndAHiddenMap) {
    std::string heard;
    player().onPathStarted.Add(this, [&] { heard += "start "; });
    player().onPathComplete.Add(this, [&] { heard += "end "; });
    player().onPathCanceled.Add(this, [&] { heard += "cancel "; });
    // This walk is replaced at once. The record at the end therefore has two starts, but neither
    // an end nor a cancel for the first.
    Walk({{9, 9}});
    Walk({{3, 0}, {3, 3}});
    RunFor(0.5f);
    // Half a second at speed 3 covers 1.5 units of the first leg.
    EXPECT_NEAR(player().position().x, 1.5f, 0.01f);
    EXPECT_NE(player().node().Find("Hips/Front/NearLeg")->localRotation(), 0);

    map().Pause();
    RunFor(1);
    // Hiding and showing the map while it is paused must not set the player moving again.
    map().Hide();
    map().Show();
    EXPECT_NEAR(player().position().x, 1.5f, 0.01f);
    map().Resume();
    Frames(2);
    EXPECT_EQ(player().animator().stateName(1), "Walk");

    FinishWalk();
    EXPECT_LT(Distance(player().position(), {3, 3}), 0.01f);
    EXPECT_EQ(heard, "start start end ");
}

TEST_F(ActorsTest, FootstepsAreHeardOnlyWhileThePlayerIsSeenWalking) {
    // The sound stays in the list and is merely paused when the player is silent, so being heard
    // means not being paused. The entry must exist, as at(0) throws on an empty list.
    const auto heard = [] { return !SoundManager::GetActiveSoundsByName("footsteps").at(0).container->paused; };
    // Resuming the map must not start the steps of a player who stands still.
    map().Resume();
    EXPECT_FALSE(heard());
    Walk({{3, 0}});
    EXPECT_TRUE(heard());
    map().Pause();
    EXPECT_FALSE(heard());
    // Resumed before it is hidden, so that hiding alone accounts for the silence.
    map().Resume();
    map().Hide();
    EXPECT_FALSE(heard());
    map().Show();
    EXPECT_TRUE(heard());
    FinishWalk();
    EXPECT_FALSE(heard());

    // The sound belongs to the player and has to leave the list with him, not just fall silent.
    player().node().DestroyImmediate();
    Frames(2);
    EXPECT_THAT(SoundManager::GetActiveSoundsByName("footsteps"), IsEmpty());
}

}  // namespace

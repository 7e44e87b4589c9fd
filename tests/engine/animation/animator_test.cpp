/*
 * Checks that animators, timelines and curves move a scene as their XML says. Each scene is built
 * from inline XML, stepped by a number of frames or seconds, and compared with values worked out
 * from the keys. A small component serves as the target: tracks write its fields, and animation
 * calls leave their arguments in it. The expected values fit frames of 1/30 second, where the
 * first frame after a start shows time 0, so 19 frames reach 0.6 seconds.
 */
#include "engine/animation/animator.h"

#include "engine/animation/curve.h"
#include "engine/animation/timeline.h"
#include "engine/data/component_registry.h"
#include "engine/data/fields.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Tracks reach the fields by the names given in Describe, as in "Lamp.color.a".
struct Lamp : Component {
    Color color;
    std::string label;
    std::vector<std::string> calls;

    void Describe(Fields& fields) override {
        fields("color", color);
        fields("label", label);
    }
    bool OnAnimationCall(std::string_view name, const std::string& argument) override {
        // The argument is kept before the name is checked, so a call that is then refused would be
        // recorded as well.
        calls.push_back(argument);
        return name == "Note";
    }
};

// Runs an action when its state is entered; here that lets the state Off switch off the view that
// its own animator sits in.
struct WhenEntered : StateBehaviour {
    explicit WhenEntered(Action action) : action(std::move(action)) {}
    void OnStateEnter() override { action(); }
    void OnStateUpdate(float) override {}
    void OnStateExit(float) override {}

    Action action;
};

struct Animation : EngineTest {
    // The scenes contain a Lamp element, so the type has to be registered before the first Build.
    Animation() { ComponentRegistry::Get().Add<Lamp>(); }
};

TEST_F(Animation, PanelOpensClosesHidesItselfAndStartsAfresh) {
    Node& view = Build(R"(
        <Node>
          <Animator>
            <Bool name="On" value="true"/>
            <State name="Open">
              <Track node="Panel" property="position.y" relative="true" keys="0: -10; 1: 0"/>
              <Track node="Panel" property="Lamp.label" keys="0: shut; 0.5: open"/>
              <Transition to="Closing" when="!On"/>
            </State>
            <State name="Closing">
              <Track node="Panel" property="Lamp.color.a" keys="0: 1; 0.5: 0 in"/>
              <Transition to="Off" exitTime="1"/>
            </State>
            <State name="Off" listener="Off"/>
          </Animator>
          <Node name="Panel" position="3,20"><Lamp/></Node>
        </Node>)");
    Animator& animator = *view.GetComponent<Animator>();
    Lamp& lamp = *view.GetComponentInChildren<Lamp>();
    animator.SetBehaviour("Off", std::make_unique<WhenEntered>([&] { view.SetActive(false); }));

    // The second round shows that switching the view on again starts over: On is back at its
    // default of true, and the panel is back in its first pose.
    for (int showing = 0; showing < 2; ++showing) {
        view.SetActive(true);
        // The track is relative, so its first key is added to the panel's own position: 20 - 10 =
        // 10, with x untouched at 3.
        EXPECT_EQ(lamp.node().localPosition(), Vec3(3, 10)) << "posed before the first frame";
        EXPECT_EQ(lamp.label, "shut");
        EXPECT_EQ(lamp.color.a, 1);
        Frames(19);
        // After 0.6 of the one-second move the offset is -4, and 20 - 4 = 16. The label has no
        // values in between and has changed over at its key at 0.5.
        EXPECT_NEAR(lamp.node().localPosition().y, 16, 1e-3);
        EXPECT_EQ(lamp.label, "open");

        animator.SetBool("On", false);
        Frames(7);
        // Seven frames reach 0.2 seconds, which is 0.4 of the fade, and easing in squares that
        // part: 1 - 0.16 = 0.84.
        EXPECT_NEAR(lamp.color.a, 1 - 0.4 * 0.4, 1e-3);
        // The fade ends within this time, exitTime leads on to Off, and its behaviour switches the
        // view off.
        RunFor(0.5);
        EXPECT_FALSE(view.activeSelf());
        animator.SetBool("On", false);  // Lost, since it is off.
    }
    // Parameter names are case-sensitive, and an unknown one throws instead of being ignored.
    EXPECT_THROW(animator.SetBool("on", true), DataError);
}

TEST_F(Animation, LayersTriggersMountedNodesAndSpeed) {
    Node& rig = Build(R"(
        <Node>
          <Lamp/>
          <Animator>
            <Int name="Movement"/> <Trigger name="Wave"/>
            <Layer restore="true">
              <State name="Idle"/>
              <State name="Walk" loop="true"><Track node="Leg" mounted="true" property="rotation" keys="0: 0; 1: 30"/></State>
              <Transition to="Idle" when="Movement==0"/> <Transition to="Walk" when="Movement>0"/>
            </Layer>
            <Layer>
              <State name="Still"/>
              <State name="Wave" duration="9"><Call name="Note" argument="hello"/></State>
              <Transition to="Wave" when="Wave"/>
            </Layer>
          </Animator>
        </Node>)");
    Animator& animator = *rig.GetComponent<Animator>();
    Node& leg = Build(R"(<Node name="Leg" rotation="5"/>)", &rig);
    // The leg that the Walk track names is added only after the rig has been built, so the
    // animator has to look for its targets again.
    animator.Rebind();

    animator.SetInteger("Movement", 1);
    animator.SetTrigger("Wave");
    // One frame enters Walk and 45 more make 1.5 seconds. The loop is one second long, so the leg
    // is halfway through its second lap, at 15 of 30 degrees.
    Frames(1 + 45);
    EXPECT_NEAR(leg.localRotation(), 15, 1e-2);
    animator.SetSpeed(0);
    // At speed 0 the pose stands still, but triggers still work: Wave is entered again from
    // itself, and its call at time 0 is made a second time, hence the two greetings.
    animator.SetTrigger("Wave");
    Frames(10);
    EXPECT_NEAR(leg.localRotation(), 15, 1e-2);
    EXPECT_THAT(rig.GetComponent<Lamp>()->calls, ElementsAre("hello", "hello"));

    animator.SetInteger("Movement", 0);
    Frames();
    // The layer's restore attribute gives the leg back the rotation of 5 that it had before Walk
    // took it over.
    EXPECT_EQ(leg.localRotation(), 5);
}

TEST_F(Animation, TimelinePlaysOnceAndReportsItsEnd) {
    Node& node = Build(R"(
        <Node>
          <Timeline><Track property="scale" keys="0: 0; 1: 2"/><Call time="0.5" name="Unknown"/></Timeline>
        </Node>)");
    Timeline& timeline = *node.GetComponent<Timeline>();
    int stops = 0;
    timeline.onStopped.Add(this, [&] { ++stops; });
    timeline.Play();
    RunFor(2);
    // The track is one second long, and its last value stays after the end. A single number for
    // scale sets x and y and leaves z at 1.
    EXPECT_EQ(node.localScale(), Vec3(2, 2, 1));
    EXPECT_EQ(stops, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inline.xml:3: nothing answers")));
}

TEST_F(Animation, CurvesEaseBetweenKeysAndHoldBeyondThem) {
    Curve curve;
    ParseField(FieldText{"1,10 2,20 4,0 in", {}}, curve);
    // Outside the keys the nearest value holds: 10 at time 0 and 0 at time 9. Time 3 is halfway
    // from 20 to 0 with an ease in, so 20 - 20 * 0.25 = 15, where a straight line would give 10.
    for (const auto& [time, value] : {std::pair{0.f, 10.f}, {1.5f, 15.f}, {3.f, 15.f}, {9.f, 0.f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
}

}  // namespace

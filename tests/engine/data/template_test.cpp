/*
 * Checks how XML and JSON text is bound to C++ objects through their Describe methods. Sign and
 * Stop stand in for game types: Describe offers each field by name, and the reader fills it from
 * an attribute, a child element or a JSON member. The tests cover styles and references across two
 * copies of a template, the wording and position of errors, and JSON as a second source.
 */
#include "engine/data/template.h"

#include "engine/data/component_registry.h"
#include "engine/data/fields.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

enum class Corner { TopLeft, BottomRight };

struct Stop {
    std::string name;
    std::vector<int> minutes;

    void Describe(Fields& fields) {
        // Require makes absence an error, so <stop/> is reported for its name and not for its
        // minutes. An empty name still passes, as the JSON test shows.
        fields.Require("name", name);
        fields("minutes", minutes);
    }
};

struct Sign : Component {
    Color color;
    Corner corner = Corner::TopLeft;
    Handle<Sign> next;
    Handle<Node> post;
    std::vector<Stop> stops;
    TemplatePtr spare;

    void Describe(Fields& fields) override {
        fields("color", color);
        fields("corner", corner);
        fields("next", next);
        fields("post", post);
        // Named in the singular because each <stop> child element adds one entry to the vector.
        fields("stop", stops);
        fields("spare", spare);
    }
};

struct Templates : EngineTest {
    // Sign has to be registered before any XML that uses it is built, or its tag would fail like
    // <Sing/> below.
    Templates() { ComponentRegistry::Get().Add<Sign>(); }
};

TEST_F(Templates, StylesMergeAndReferencesStayInsideEachCopy) {
    const TemplatePtr road = Template::FromXml(R"(
        <Node name="Road">
          <Constant name="rust" value="#ff0000"/>
          <Style name="sign" tint="@rust" to="?">
            <Node><Sign color="$tint 0.5" post="Post" next="$to"/><Node name="Post" position="1,1"/></Node>
          </Style>
          <Node name="A" style="sign" to="B"/>
          <Node name="B" style="sign" to="A" tint="#00f">
            <Sign corner="bottom-right"><stop name="Mill" minutes="5 35"/><spare><Node name="Spare"/></spare></Sign>
            <Node name="Post" rotation="10"/>
          </Node>
        </Node>)");
    // Builds a copy ahead of the one examined, so that a reference resolved into the wrong copy
    // would fail the checks below.
    road->Instantiate();
    const auto signs = road->Instantiate().GetComponentsInChildren<Sign>();
    // B adds a <Sign> of its own to a style that already has one. Two signs, not three, show that
    // they merged.
    ASSERT_EQ(signs.size(), 2u);
    const Sign& b = *signs[1];

    EXPECT_EQ(signs[0]->next, &b);
    EXPECT_EQ(signs[0]->color, (Color{1, 0, 0, 0.5}));
    // The tint given by B replaces the style's default, and the style appends the opacity: "#00f
    // 0.5" becomes {0, 0, 1, 0.5}. A gives no tint and falls back to @rust.
    EXPECT_EQ(b.color, (Color{0, 0, 1, 0.5}));
    EXPECT_EQ(b.corner, Corner::BottomRight);
    EXPECT_EQ(b.post->parent(), &b.node());
    // The position comes from the style's Post and the rotation from B's, so both landed on one
    // node.
    EXPECT_EQ(b.post->localPosition(), Vec3(1, 1));
    EXPECT_EQ(b.post->localRotation(), 10);
    EXPECT_THAT(b.stops.at(0).minutes, ElementsAre(5, 35));
    EXPECT_EQ(b.spare->Instantiate().name, "Spare");
}

TEST_F(Templates, MistakesNameTheirLineAndLeaveNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Sing/>", "no component <Sing>"},
        {"<Sign colour='#fff'/>", "no field 'colour'"},
        {"<Sign color='pink'/>", "expected a colour"},
        {"<Sign color='@nothing'/>", "no constant"},
        {"<Sign corner='middle'/>", "TopLeft BottomRight"},
        {"<Sign post='Nowhere'/>", "no node 'Nowhere'"},
        {"<Sign post='X'/><Node name='X'/><Node name='X'/>", "could be"},
        {"<Sign next='X'/><Node name='X'/>", "a node that has a Sign"},
        {"<Sign><stop/></Sign>", "'name' is missing"},
        {"<Node style='none'/>", "no style"},
        {"<Node template='../../secret'/>", "no template"},
        {"<Style name='a'><Node style='a'/></Style><Node style='a'/>", "circle"},
        {"<Animator><State name='A'><Transition to='A' when='Go'/></State></Animator>", "no parameter 'Go'"},
        {"<Timeline><Track property='Sign.color' keys='0: 1'/></Timeline>", "no property"},
        {"<Node></Sign>", "closing tag"},
    };
    for (const auto& [body, message] : cases) {
        const std::string xml = std::string("<Node>\n") + body + "\n</Node>";
        EXPECT_THAT([&] { Build(xml); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("inline.xml:2:"), HasSubstr(message))));
    }
    EXPECT_THAT(World::Get().topNodes(), testing::IsEmpty());
}

TEST_F(Templates, JsonBindsLikeXml) {
    Stop stop;
    Fields::Read(ParseJson(R"({"name": "Mill", "minutes": [5, 35]})", "stop.json"), stop);
    EXPECT_THAT(stop.minutes, ElementsAre(5, 35));
    // The path counts from zero, so /minutes/1 is the 2.5.
    EXPECT_THAT([&] { Fields::Read(ParseJson(R"({"name": "", "minutes": [1, 2.5]})", "stop.json"), stop); },
                ThrowsMessage<DataError>(HasSubstr("stop.json#/minutes/1: expected a whole number")));
}

}  // namespace

/*
 * Tests the bridges to the web page without a network. Each test builds one bridge component,
 * makes requests of it and plays the page's part by sending answers through PageCalls. Callbacks
 * leave a word in `heard`, and the platform records the calls made to the page, so both directions
 * can be compared in order.
 */
#include "app/components.h"
#include "engine/platform/base64.h"
#include "engine/platform/page_calls.h"
#include "online/game_stack/plexa_connector.h"
#include "online/publisher_stack/plexa_connector.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Call = HeadlessPlatform::PageCall;

class PageBridgeTest : public EngineTest {
protected:
    PageBridgeTest() { RegisterAllComponents(); }

    template <class Bridge>
    Bridge& Make(const std::string& element) {
        return *Build("<Node name='Bridge'><" + element + "/></Node>").GetComponent<Bridge>();
    }
    // Answers are addressed by node name, so this has to match the name given in Make.
    static void Answer(const char* method, const char* text = "") { PageCalls::Receive("Bridge", method, text); }
    Action Note(std::string word) {
        return [this, word] { heard.push_back(word); };
    }

    std::vector<std::string> heard;
};

TEST_F(PageBridgeTest, InitTimesOutOnceAndALateAnswerStillCounts) {
    auto& bridge = Make<PlexaConnector>("PlexaConnector");
    bridge.Init("QS", Note("ready"), Note("timed out"));
    RunFor(2.9f);
    EXPECT_THAT(heard, IsEmpty());
    // Well past the limit, which lies beyond 2.9 seconds, yet the timeout may be reported only
    // once.
    RunFor(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("timed out")));
    Answer("Init_Success", "TRUE");
    EXPECT_THAT(heard, ElementsAre("timed out", "ready"));
    EXPECT_TRUE(bridge.isEnabled());

    bridge.Init("AMB", {}, {});
    EXPECT_THAT(platform().pageCalls, ElementsAre(Call{"plexa.init", {"862"}}, Call{"plexa.init", {"20"}}));
}

TEST_F(PageBridgeTest, ARefusedRequestLeavesTheWaitingOneAlone) {
    auto& bridge = Make<PlexaConnector>("PlexaConnector");
    EXPECT_FALSE(bridge.Login(Note("too early"), Note("too early")));
    bridge.Init("AMB", {}, {});
    Answer("Init_Success", "true");
    EXPECT_FALSE(bridge.GetSaves(Note("no user"), Note("no user")));
    ASSERT_TRUE(bridge.Login({}, {}));
    Answer("Login_Success");

    // Only an empty text, or the marker spelled with exactly these spaces, means no save. The same
    // JSON without the spaces counts as one.
    for (const auto& [text, isSave] :
         {std::pair{"a game", true}, {"", false}, {R"({ "empty":"true" })", false}, {R"({"empty":"true"})", true}}) {
        ASSERT_TRUE(bridge.GetSaves(Note("got"), Note("failed")));
        EXPECT_FALSE(bridge.Save("another", Note("second"), Note("second")));
        Answer("GetSaves_Success", text);
        EXPECT_EQ(bridge.hasSave(), isSave) << text;
    }
    EXPECT_THAT(heard, ElementsAre("got", "got", "got", "got"));
    // Two requests came too early, and one Save was refused in each of the four rounds: 2 + 4 = 6.
    // None of them ran a callback.
    EXPECT_EQ(TakeErrors().size(), 6u);
}

TEST_F(PageBridgeTest, TheLibrarysBridgeSendsTheScreenAsJpeg) {
    platform().EnableGraphics();
    Make<Varnel::PlexaConnector>("PublisherPageBridge").CaptureImage();
    Frames(2);
    ASSERT_EQ(platform().pageCalls.size(), 1u);
    EXPECT_EQ(platform().pageCalls[0].function, "sendImage");
    // The bytes FF D8 FF open a JPEG file.
    EXPECT_TRUE(Base64::Decode(platform().pageCalls[0].arguments.at(0)).value().starts_with("\xff\xd8\xff"));
}

}  // namespace

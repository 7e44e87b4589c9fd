/*
 * Works the in-game console the way a user does, through keys, typed text and taps, and reads the
 * labels it puts out. Open must come first in a test that uses the console: it makes the
 * deployment keep it, builds it from its template and presses the back quote key. Type then enters
 * a line and ends it with Return, or with Tab for completion. Lines returns the output, one entry
 * for each label.
 */
#include "engine/render/line_renderer.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "framework/console/command_console.h"
#include "sample_scene_test.h"

namespace {

using Ostrand::Console::CommandConsole;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* CONSOLE = R"(<Widget template="Prefabs/console"><ExampleCommands/></Widget>)";

struct ConsoleTest : SampleSceneTest {
    void Open() {
        // Set before building, because a console the deployment does not keep is gone as soon as
        // it is built.
        platform().deployment.keepDebugConsole = true;
        console = Build(CONSOLE).GetComponent<CommandConsole>();
        Frames();
        Press(Key::BackQuote);
    }
    void Press(Key key) {
        Input::Get().PressKey({key});
        Frames();
    }
    void Type(std::string text, Key key = Key::Return) {
        Input::Get().Type(std::move(text));
        Press(key);
    }
    template <class T>
    T& Part() {
        return *console->node().GetComponentInChildren<T>();
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        // Looks under the output's content only, so labels on buttons are not counted.
        for (Label* label : console->node().Find("Output/Content")->GetComponentsInChildren<Label>())
            lines.push_back(label->text());
        return lines;
    }

    Handle<CommandConsole> console;
};

TEST_F(ConsoleTest, RemovesItselfUnlessTheDeploymentKeepsIt) {
    EXPECT_TRUE(Build(CONSOLE).expired());
    // Lets frames pass with the console gone, in case something still refers to it.
    Frames(2);
}

TEST_F(ConsoleTest, RunsTypedLinesAndReportsErrors) {
    Open();
    console->commands().SetSecretArguments("add", 1);
    Type("add 2 3");
    Type(" ");
    Type("nothing");
    // The echoed line masks the 3, while the sum shows the command got it. The blank line leaves
    // no output at all.
    EXPECT_THAT(Lines(),
                ElementsAre(">add 2 ********\nResult: 5", StartsWith("Error: nothing is not a valid command.\n")));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(ConsoleTest, RecallsAndCompletes) {
    Open();
    Type("helloworld");
    Type("list");
    // Up stays on the oldest line once it is reached, and Down past the newest empties the field.
    const std::pair<Key, const char*> steps[] = {
        {Key::Up, "list"}, {Key::Up, "helloworld"}, {Key::Up, "helloworld"}, {Key::Down, "list"}, {Key::Down, ""}};
    for (const auto& [key, line] : steps) {
        Press(key);
        EXPECT_EQ(Part<InputField>().text(), line);
    }
    // The field is empty after the last step, so this is a new line. Two commands start with "l"
    // and are listed. Adding "o" leaves one, which is filled in.
    Type("l", Key::Tab);
    EXPECT_EQ(Lines().back(), "Matching commands:\nlist\nloremipsum");
    Type("o", Key::Tab);
    EXPECT_EQ(Part<InputField>().text(), "loremipsum");
}

TEST_F(ConsoleTest, CapturesOnlyTheChosenKindsOfMessage) {
    Open();
    Tap(Locate("Warnings"));
    Log::Info("unwanted");
    Log::Warning("wanted");
    // The time is written without leading zeros.
    EXPECT_THAT(Lines(), ElementsAre("[12:0:0] Warning: wanted"));
}

TEST_F(ConsoleTest, CutsLongOutputScrollsToItsEndAndClears) {
    Open();
    console->AddMessage(std::string(40'000, 'x'));
    Frames(2);
    // 40,000 characters are cut into labels of at most 16,000: two full ones and the remaining
    // 8,000.
    EXPECT_THAT(Lines(), ElementsAre(SizeIs(16'000), SizeIs(16'000), SizeIs(8'000)));
    // Position 0 is the bottom of the scroll view.
    EXPECT_NEAR(Part<ScrollView>().verticalNormalizedPosition(), 0, 1e-3f);
    Tap(Locate("Clear"));
    EXPECT_THAT(Lines(), SizeIs(0));
}

TEST_F(ConsoleTest, TheFrameRateGraphReachesFullHeightAndBearsAFrameOfNoTime) {
    Open();
    console->node().Find("FrameRate")->SetActive(true);
    // A frame of no time has no finite rate. It must show as 0 and put a point at the foot of the
    // graph.
    engine().Frame(0);
    EXPECT_NO_THROW(Locate("0fps"));
    EXPECT_EQ(Part<LineRenderer>().points().back().y, 0);
    Frames(3);
    EXPECT_NO_THROW(Locate("30fps"));
    // The newest point reaches exactly the height of the graph.
    EXPECT_EQ(Part<LineRenderer>().points().back().y,
              console->node().Find("Graph")->GetComponent<RectTransform>()->size().y);
}

}  // namespace

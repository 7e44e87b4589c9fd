/*
 * Runs scripts of text commands against the Gallery scene and checks the JSON answers, one per
 * line of output. Each script gets a fresh driver, so nothing typed or resized carries over, and a
 * position read by one script is used in another only because the scene is laid out alike. The
 * tests cover input, screenshots and the answers to bad commands.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/headless/temporary_folder.h"
#include "engine/render/bitmap.h"
#include "engine/resources/resources.h"
#include "playtest/drive_command.h"
#include "playtest/driver.h"
#include "support/folders.h"

using nlohmann::json;

namespace {

// An output line that is not valid JSON makes the parse throw, so each test also checks the format
// of the answers it gets.
std::vector<json> Answers(const std::string& commands, bool graphics = false) {
    Driver driver({.scene = "Gallery", .resourceFolders = {TestPath("engine/ui/data")}, .graphics = graphics});
    std::istringstream input(commands);
    std::stringstream output;
    Drive(driver, input, output);
    std::vector<json> answers;
    for (std::string line; std::getline(output, line);) answers.push_back(json::parse(line));
    return answers;
}

// Compares the last part of the path, slash included, so "Name" does not match "UserName". The
// first match wins, and a missing widget throws.
json WidgetNamed(const json& look, const std::string& name) {
    for (const json& widget : look.at("widgets")) {
        if (widget.at("path").get<std::string>().ends_with("/" + name)) return widget;
    }
    throw std::runtime_error("no widget is named " + name);
}

TEST(DriveTest, TapsAndKeysReachTheWidgetsThatLookLists) {
    // A rectangle is x, y, width and height. The tap goes 20 pixels in from its top left corner.
    const json rect = WidgetNamed(Answers("look").at(0), "Name").at("rect");
    const std::string tap =
        "tap " + std::to_string(rect[0].get<int>() + 20) + " " + std::to_string(rect[1].get<int>() + 20);

    // The blank line gets no answer, so tap, type and key are answers 0 to 2 and look is number 3.
    // The carriage return must not be typed, or backspace would remove it instead of the final
    // "l".
    const json look = Answers(tap + "\n\ntype Río Añil\r\nkey backspace\nlook\n").at(3);
    EXPECT_EQ(WidgetNamed(look, "Name").at("text"), "Río Añi");
    EXPECT_EQ(look.at("errors"), json::array());
}

TEST(DriveTest, ShotsAndRectanglesFollowAResizeAndCountFromTheTop) {
    const TemporaryFolder folder;
    // The space in the name shows that shot takes the rest of its line as the path.
    const std::string file = folder.path() + "/a shot.png";
    const json rect =
        WidgetNamed(Answers("resize 2400x1080\nshot " + file + "\nlook", true).at(2), "Accept").at("rect");

    const Bitmap picture = DecodePng(ReadWholeFile(file).value());
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(2400, 1080));
    // Samples a point 12 pixels inside the left edge and halfway down, counting from the top. A
    // picture stored upside down or still at the old size would show another colour there.
    const Pixel face = picture.At(rect[0].get<int>() + 12, rect[1].get<int>() + rect[3].get<int>() / 2);
    EXPECT_GT(face.g, std::max(face.r, face.b) + 30) << "the green button is not where look says";
}

TEST(DriveTest, EveryBadCommandGetsAnErrorAndTheNextStillRuns) {
    // Among the bad commands are missing, negative and non-numeric arguments and unknown names.
    // The last is a byte that is not valid UTF-8, and the answer to it must still parse as JSON.
    const std::vector<std::string> commands = {
        "jump",          "step",       "step -1",  "step nan",   "tap 1",
        "tap a b",       "drag 1 2 3", "key Nope", "resize 0x0", "shot /no/such/folder.png",
        "click Nothing", "session",    "\xff"};
    std::string script;
    for (const std::string& command : commands) script += command + "\n";
    const std::vector<json> answers = Answers(script + "step 0.1", true);

    // One answer per command keeps the indexes in step: 13 bad commands and the final step make
    // 14. The last answer shows that the errors have not stopped the script.
    ASSERT_EQ(answers.size(), commands.size() + 1);
    for (size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(answers[i].at("ok"), false) << commands[i];
        EXPECT_NE(answers[i].value("error", ""), "") << commands[i];
    }
    EXPECT_EQ(answers.back(), json({{"ok", true}}));
}

}  // namespace

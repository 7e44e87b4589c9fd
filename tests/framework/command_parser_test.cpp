/*
 * Runs command lines through the parser and compares results, error texts and history. The fixture
 * registers an echo command that puts each argument in angle brackets, so the way a line was split
 * can be read from its result. Cases in one test share a parser, and later lines rely on macros
 * defined by earlier ones.
 */
#include <gmock/gmock.h>

#include "framework/console/command_parser_utility.h"

namespace {

using Ostrand::Console::CommandParserUtility;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

struct CommandParserTest : testing::Test {
    CommandParserTest() {
        parser.SetCommand("Echo", "echo: Repeats.", [](const CommandParserUtility::Arguments& arguments) {
            std::string result;
            for (const std::string& argument : arguments) result += "<" + argument + ">";
            return result;
        });
    }
    void ExpectError(const char* line, const char* message) {
        // Any exception derived from std::exception will do, but its whole message must match.
        EXPECT_THAT([&] { parser.ParseCommand(line); }, ThrowsMessage<std::exception>(testing::StrEq(message)));
    }

    CommandParserUtility parser{2, true};
};

TEST_F(CommandParserTest, RunsLines) {
    // A double space makes an empty argument, and quotes join words or parts of words. The command
    // word is matched without case, but the argument of help is not, so "help Echo" fails. A macro
    // stores its words joined by spaces, and what follows its name in a call is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"  ECHO  ", ""},
        {"echo a  b", "<a><><b>"},
        {"echo \"a b\" c\"d\"", "<a b><cd>"},
        {"echo a b\" c", "<a b><c>"},
        {"help", "help [command]: Get help with a command."},
        {"help echo", "echo: Repeats."},
        {"help Echo", "Echo is not a valid command."},
        {"macro hi \"echo a\" b", "hi => echo a b"},
        {"hi ignored", "<a><b>"},
        {"list", "help\nlist\nmacro\necho\nhi\n"},
    };
    for (const auto& [line, result] : cases) EXPECT_EQ(parser.ParseCommand(line), result) << line;
    // The newest line comes first and the two latest are kept. "hi ignored" was recorded as the
    // line it expanded to.
    EXPECT_THAT(parser.history, ElementsAre("list", "echo a b"));
    ExpectError("nothing", "nothing is not a valid command.");
    ExpectError("macro help list", "The command help is reserved!");
}

TEST_F(CommandParserTest, AMacroThatRunsItselfGivesAnErrorAndCanBeMended) {
    parser.ParseCommand("macro loop loop");
    ExpectError("loop", "The macro loop runs itself!");
    parser.ParseCommand("macro ping pong");
    parser.ParseCommand("macro pong ping");
    // The error names the macro that was called, not the one that closed the circle.
    ExpectError("ping", "The macro ping runs itself!");
    // The stored body is "macro pong echo done", so pong replaces itself while it is running. The
    // first ping makes that change and the second runs the new body.
    parser.ParseCommand("macro pong macro pong echo done");
    parser.ParseCommand("ping");
    EXPECT_EQ(parser.ParseCommand("ping"), "<done>");
}

TEST_F(CommandParserTest, SecretsReachTheCommandButNotTheHistory) {
    // Arguments count from 0, so this hides the second.
    parser.SetSecretArguments("echo", 1);
    EXPECT_EQ(parser.ParseCommand("Echo ana hunter2"), "<ana><hunter2>");
    // The mask has eight characters for a value of seven, so it does not show the length.
    EXPECT_EQ(parser.history[0], "Echo ana ********");
    // The secret is hidden even inside a quoted macro body, yet the stored macro keeps the real
    // value, as the run below shows.
    EXPECT_THAT(parser.ParseCommand("macro in \"echo ana hunter2\""), Not(HasSubstr("hunter2")));
    EXPECT_THAT(parser.history[0], Not(HasSubstr("hunter2")));
    EXPECT_EQ(parser.ParseCommand("in"), "<ana><hunter2>");
    EXPECT_THAT(parser.history[0], Not(HasSubstr("hunter2")));
}

}  // namespace

/*
 * Compiles small macro texts into a bank and evaluates them by name. Compile fills the fixture's
 * bank and report, and Evaluate then reads that bank together with the variables of the single
 * call, so Compile has to come first. The tests cover nested choices, faulty texts that must still
 * give a result, and expansions that have to be cut off.
 */
#include "framework/macros/macro_compiler.h"

#include <gmock/gmock.h>

#include "framework/macros/macro_environment.h"
#include "support/engine_test.h"

namespace {

using namespace Macros;
using testing::ElementsAre;
using testing::HasSubstr;

struct MacroCompilerTest : EngineTest {
    void Compile(const std::map<std::string, std::string>& texts) {
        MacroCompiler compiler({{"A", "B"}, {}});
        for (const auto& [name, text] : texts) compiler.Add(name, text);
        bank = compiler.Finish(report);
    }
    std::string Evaluate(std::string_view name, const RuntimeBank& variables = {}) {
        return MacroEnvironment{&bank, &variables}.Evaluate(name);
    }

    MacroBank bank;
    CompileReport report;
};

TEST_F(MacroCompilerTest, ChoicesNestAndMacrosCallEachOther) {
    // A variable that is not set counts as false, so with neither A nor B the else branch calls
    // "both" twice and gives bb. The lone $ and ? at the end are ordinary text.
    Compile({{"main", "(?(if A)a?(if B)$(both)?(endif)?(elif B)b?(else)$(both)$(both)?(endif)) $5?"}, {"both", "b"}});
    EXPECT_EQ(Evaluate("main", {{"A", true}}), "(a) $5?");
    EXPECT_EQ(Evaluate("main", {{"A", true}, {"B", true}}), "(ab) $5?");
    EXPECT_EQ(Evaluate("main", {{"B", true}}), "(b) $5?");
    EXPECT_EQ(Evaluate("main"), "(bb) $5?");
    EXPECT_TRUE(report.syntaxErrors.empty() && report.unknownSymbols.empty());
    // The text b occurs in the elif branch and again as the whole of "both", which makes one
    // reuse.
    EXPECT_EQ(report.reusedStrings, 1);
}

TEST_F(MacroCompilerTest, MistakesAreReportedAndTheBankStillWorks) {
    Compile({{"stray", "a?(else)b"}, {"open", "a?(if A)b"}, {"lost", "a$(nobody)"}});
    // The map hands the texts over sorted by name, so "open" is reported before "stray".
    EXPECT_THAT(report.syntaxErrors, ElementsAre(HasSubstr("open"), HasSubstr("stray")));
    ASSERT_EQ(report.unknownSymbols.size(), 1u);
    // The report holds indexes into the bank's symbols, not names.
    EXPECT_EQ(bank.symbols[report.unknownSymbols[0]].name, "nobody");

    EXPECT_EQ(Evaluate("stray"), "a?(else)b");
    EXPECT_EQ(Evaluate("open"), "a");
    EXPECT_EQ(Evaluate("lost"), "a[UNKNOWN]");
    EXPECT_EQ(Evaluate("absent"), "[UNKNOWN]");
    EXPECT_THAT(TakeWarnings(), ElementsAre("[Macro] Unknown macro 'nobody'", "[Macro] Unknown macro 'absent'"));
}

TEST_F(MacroCompilerTest, CirclesAndRunawayExpansionsGiveAnError) {
    std::map<std::string, std::string> texts{{"ping", "$(pong)"}, {"pong", "$(ping)"}, {"50", ""}};
    // Each text calls the next one twice, which makes 2^50 expansions without any circle. The last
    // text is empty, so a limit on the length of the result would not stop this.
    for (int i = 0; i < 50; ++i) {
        const std::string next = "$(" + std::to_string(i + 1) + ")";
        texts[std::to_string(i)] = next + next;
    }
    Compile(texts);
    EXPECT_EQ(Evaluate("ping"), "[UNKNOWN]");
    EXPECT_EQ(Evaluate("0"), "[UNKNOWN]");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("refers to itself"), HasSubstr("expands too far")));
}

}  // namespace

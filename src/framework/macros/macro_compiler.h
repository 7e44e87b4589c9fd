/// Compiles named texts into a bank. Besides plain words a text may hold:
///
///     $(name)                                            the text of another macro
///     ?(if A) ... ?(elif B) ... ?(else) ... ?(endif)     a choice by boolean variables; choices nest
///     [one|other]                                        shorthand for a choice, as the rewrite rules define it
#pragma once

#include <string_view>
#include <unordered_map>

#include "framework/macros/macro_bank.h"

namespace Macros {

/// "[a|b]" or "[(a|b)]". A rule for one leaves the other alone.
enum class Brackets { Plain, Parenthesised };

/// Turns a pair of square brackets whose own bars part it into alternatives into macro language.
struct RewriteRule {
    int alternatives;  ///< 2 or 3. The last one takes any further bars.
    Brackets brackets;
    std::string firstVariable;
    std::string secondVariable = {};

    std::string Apply(std::string_view text) const;
};

struct CompilerConfiguration {
    std::vector<std::string> variables;
    std::vector<RewriteRule> rules;  ///< Each is applied to the whole text before the next.
};

/// What a compilation found. Nothing in it stops the bank from being used.
struct CompileReport {
    std::vector<std::string> syntaxErrors;
    std::vector<size_t> unknownSymbols;
    int reusedStrings = 0;
};

class MacroCompiler {
public:
    explicit MacroCompiler(CompilerConfiguration configuration) : _configuration(std::move(configuration)) {}

    void Add(std::string_view name, std::string_view text);

    /// Hands over the bank; the compiler is spent afterwards.
    MacroBank Finish(CompileReport& report);

private:
    /// An "if" whose "endif" is still to come.
    struct OpenChoice {
        std::optional<size_t> test;  ///< The test that skips the current branch; none after "else".
        std::vector<size_t> exits;   ///< The jumps that end the earlier branches.
    };

    bool CompileDirective(std::string_view directive);
    void EmitText(std::string_view text);
    size_t Emit(Instruction::Op op, size_t operand = 0);
    void EndBranch();
    void EndChoice();
    size_t SymbolId(std::string_view name);

    CompilerConfiguration _configuration;
    MacroBank _bank;
    CompileReport _report;
    std::unordered_map<std::string, size_t> _stringIds;
    Program _program;
    std::vector<OpenChoice> _choices;
};

}  // namespace Macros

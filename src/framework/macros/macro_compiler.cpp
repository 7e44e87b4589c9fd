/*
 * Translates named texts into jump programs that share one bank of symbols and strings. Each text
 * first passes through the rewrite rules, which turn square brackets into directives, and is then
 * cut into plain text, calls and directives that append to the current program. Jumps are emitted
 * before their targets are known and patched when the branch or choice ends. Finish comes last,
 * because a name may be mentioned before it is defined.
 */
#include "framework/macros/macro_compiler.h"

#include <algorithm>
#include <utility>

#include "framework/toolkit/format.h"

namespace Macros {
namespace {

using Op = Instruction::Op;

constexpr size_t NOT_FOUND = std::string_view::npos;
constexpr std::string_view TWO_WAY_PATTERN = "?(if {0}){1}?(else){2}?(endif)";
constexpr std::string_view THREE_WAY_PATTERN = "?(if {0}){1}?(elif {2}){3}?(else){4}?(endif)";

/// A "[" whose "]" is still to come, and the bars that belong to it and to no inner pair.
struct OpenBracket {
    size_t position;
    std::vector<size_t> bars = {};
};

/// The rewritten form of the bracket that closes at the end of `text`, if the rule matches it.
std::optional<std::string> Rewrite(const RewriteRule& rule, std::string_view text, const OpenBracket& bracket) {
    const std::string_view form = text.substr(bracket.position);
    const bool parenthesised = form.starts_with("[(") && form.ends_with(")]");
    if (parenthesised != (rule.brackets == Brackets::Parenthesised)) return std::nullopt;
    // Too few bars means no match, which also guarantees that the bar indexes below exist.
    if (std::ssize(bracket.bars) < rule.alternatives - 1) return std::nullopt;

    // For "[he|she]" with MALE the bar is at 3 and the size is 8, so the parts are 1 to 3 and 4 to
    // 7, giving "?(if MALE)he?(else)she?(endif)". A margin of 2 also drops the parentheses of
    // "[(el|la)]".
    const size_t margin = parenthesised ? 2 : 1;
    const auto between = [&](size_t from, size_t to) { return text.substr(from, to - from); };
    const std::string_view first = between(bracket.position + margin, bracket.bars[0]);
    const std::string_view last = between(bracket.bars[rule.alternatives - 2] + 1, text.size() - margin);
    if (rule.alternatives == 2) return Utils::Format(TWO_WAY_PATTERN, rule.firstVariable, first, last);
    return Utils::Format(THREE_WAY_PATTERN, rule.firstVariable, first, rule.secondVariable,
                         between(bracket.bars[0] + 1, bracket.bars[1]), last);
}

}  // namespace

std::string RewriteRule::Apply(std::string_view text) const {
    std::string result;
    std::vector<OpenBracket> open;
    for (const char letter : text) {
        result += letter;
        if (letter == '[') {
            open.push_back({result.size() - 1});
        } else if (letter == '\n') {
            // A pair must close on the line where it opens.
            open.clear();
        } else if (letter == '|' && !open.empty()) {
            open.back().bars.push_back(result.size() - 1);
        } else if (letter == ']' && !open.empty()) {
            if (const auto rewritten = Rewrite(*this, result, open.back())) {
                // Inner pairs close first, so an outer pair receives them already rewritten. The
                // replacement changes nothing before the inner bracket, so the positions recorded
                // for outer pairs stay valid.
                result.replace(open.back().position, NOT_FOUND, *rewritten);
            }
            open.pop_back();
        }
    }
    return result;
}

void MacroCompiler::Add(std::string_view name, std::string_view text) {
    std::string source(text);
    for (const RewriteRule& rule : _configuration.rules) source = rule.Apply(source);

    std::string_view rest = source;
    // The search starts at 1 so that there is a character before the parenthesis to test. In "Hi
    // $(name)!" it finds 4, emits "Hi ", calls "name" and goes on with "!".
    for (size_t open = 0; (open = rest.find('(', open + 1)) != NOT_FOUND;) {
        const char sigil = rest[open - 1];
        if (sigil != '$' && sigil != '?') continue;
        const size_t close = rest.find_first_of("()", open + 1);
        // A second "(" before the ")" means this is not a directive, so it stays plain text and
        // the search moves on.
        if (close == NOT_FOUND || rest[close] != ')') continue;

        EmitText(rest.substr(0, open - 1));
        const std::string_view inside = rest.substr(open + 1, close - open - 1);
        if (sigil == '$') {
            Emit(Op::Call, SymbolId(inside));
        } else if (!CompileDirective(inside)) {
            _report.syntaxErrors.push_back(Utils::Format("Unexpected '?({0})' in macro {1}", inside, name));
            EmitText(rest.substr(open - 1, close - open + 2));
        }
        rest.remove_prefix(close + 1);
        open = 0;
    }
    EmitText(rest);

    // Choices left open are closed here, since an unpatched jump would keep target 0 and send the
    // program back to its start.
    if (!_choices.empty()) _report.syntaxErrors.push_back(Utils::Format("Missing '?(endif)' in macro {0}", name));
    while (!_choices.empty()) EndChoice();
    // An earlier mention may have created the symbol already, and its id is kept. Adding the same
    // name again replaces the program.
    const size_t id = SymbolId(name);
    _bank.symbols[id].program = std::exchange(_program, {});
}

MacroBank MacroCompiler::Finish(CompileReport& report) {
    const std::vector<std::string>& variables = _configuration.variables;
    for (size_t id = 0; id < _bank.symbols.size(); ++id) {
        const MacroBank::Symbol& symbol = _bank.symbols[id];
        // A name is unknown only if it has neither a program nor a place among the variables.
        if (!symbol.program && std::find(variables.begin(), variables.end(), symbol.name) == variables.end()) {
            _report.unknownSymbols.push_back(id);
        }
    }
    report = std::move(_report);
    return std::move(_bank);
}

bool MacroCompiler::CompileDirective(std::string_view directive) {
    // After "else" the choice has no test, so a further "elif" or "else" is refused and Add keeps
    // it as text.
    const bool canBranch = !_choices.empty() && _choices.back().test;
    if (directive.starts_with("if ")) {
        _choices.push_back({Emit(Op::JumpUnless, SymbolId(directive.substr(3))), {}});
    } else if (directive.starts_with("elif ") && canBranch) {
        EndBranch();
        _choices.back().test = Emit(Op::JumpUnless, SymbolId(directive.substr(5)));
    } else if (directive == "else" && canBranch) {
        EndBranch();
    } else if (directive == "endif" && !_choices.empty()) {
        EndChoice();
    } else {
        return false;
    }
    return true;
}

void MacroCompiler::EmitText(std::string_view text) {
    if (text.empty()) return;
    // Equal pieces share one string across all the texts in the bank.
    const auto [entry, added] = _stringIds.emplace(text, _bank.strings.size());
    if (added) {
        _bank.strings.emplace_back(text);
    } else {
        ++_report.reusedStrings;
    }
    Emit(Op::Text, entry->second);
}

size_t MacroCompiler::Emit(Op op, size_t operand) {
    _program.push_back({op, operand});
    return _program.size() - 1;
}

// The exit jump is emitted first so that a failed test lands beyond it. In "?(if
// A)x?(else)y?(endif)" the test at 0 goes to 3, where "y" is, and the jump at 2 goes to 4, the
// end.
void MacroCompiler::EndBranch() {
    OpenChoice& choice = _choices.back();
    choice.exits.push_back(Emit(Op::Jump));
    _program[*choice.test].target = _program.size();
    choice.test.reset();
}

void MacroCompiler::EndChoice() {
    const OpenChoice& choice = _choices.back();
    // Without an "else" the last test is still pending, and its failure skips to the end.
    if (choice.test) _program[*choice.test].target = _program.size();
    for (const size_t exit : choice.exits) _program[exit].target = _program.size();
    _choices.pop_back();
}

size_t MacroCompiler::SymbolId(std::string_view name) {
    const auto [entry, added] = _bank.symbolIds.emplace(name, _bank.symbols.size());
    if (added) _bank.symbols.push_back({std::string(name), std::nullopt});
    return entry->second;
}

}  // namespace Macros

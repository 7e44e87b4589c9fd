/*
 * Evaluates a macro by running its program and appending to one output string, entering called
 * macros recursively. An unknown name inside a text is marked in place and the rest still runs,
 * whereas a circular call or an exceeded limit throws, and the whole result becomes UNKNOWN. Each
 * evaluation has its own call stack and counters, so nothing carries over to the next.
 */
#include "framework/macros/macro_environment.h"

#include <algorithm>
#include <stdexcept>

#include "engine/util/log.h"

namespace Macros {
namespace {

constexpr size_t MAX_CALL_DEPTH = 64;
constexpr size_t MAX_CALLS = 4096;
constexpr size_t MAX_TEXT_BYTES = 1 << 20;

void WriteUnknown(std::string_view name, std::string& text) {
    Log::Warning("[Macro] Unknown macro '{}'", name);
    text += MacroEnvironment::UNKNOWN;
}

/// One evaluation. Its limits stop a few macros that each call the next many times from running for ever.
class Evaluation {
public:
    Evaluation(const MacroBank& bank, const RuntimeBank* variables) : _bank(bank), _variables(variables) {}

    void Call(size_t id) {
        const MacroBank::Symbol& symbol = _bank.symbols[id];
        // Only calls still in progress count as a circle; a macro may be used repeatedly once its
        // earlier call has returned.
        if (std::find(_callers.begin(), _callers.end(), id) != _callers.end()) {
            throw std::runtime_error("'" + symbol.name + "' refers to itself");
        }
        // Depth alone is not enough: 20 macros that each call the next twice stay shallow but make
        // about a million calls. The size is tested only on entering a call, so text can pass the
        // limit before the next one.
        if (_callers.size() == MAX_CALL_DEPTH || ++_calls > MAX_CALLS || text.size() > MAX_TEXT_BYTES) {
            throw std::runtime_error("it expands too far");
        }

        // A program takes precedence over a variable of the same name.
        if (symbol.program) {
            _callers.push_back(id);
            Run(*symbol.program);
            _callers.pop_back();
        } else if (const std::optional<bool> value = Variable(id)) {
            text += *value ? "true" : "false";
        } else {
            WriteUnknown(symbol.name, text);
        }
    }

    std::string text;

private:
    void Run(const Program& program) {
        for (size_t next = 0; next < program.size();) {
            // Advancing before the switch lets a jump overwrite `next`.
            const Instruction& instruction = program[next++];
            switch (instruction.op) {
                case Instruction::Op::Text: text += _bank.strings[instruction.operand]; break;
                case Instruction::Op::Call: Call(instruction.operand); break;
                case Instruction::Op::Jump: next = instruction.target; break;
                case Instruction::Op::JumpUnless:
                    // A variable that is not set counts as false in a test, though a direct call
                    // to it writes UNKNOWN.
                    if (!Variable(instruction.operand).value_or(false)) next = instruction.target;
                    break;
            }
        }
    }

    std::optional<bool> Variable(size_t id) const {
        if (!_variables) return std::nullopt;
        const auto found = _variables->find(_bank.symbols[id].name);
        return found == _variables->end() ? std::nullopt : std::optional(found->second);
    }

    const MacroBank& _bank;
    const RuntimeBank* _variables;
    std::vector<size_t> _callers;
    size_t _calls = 0;
};

}  // namespace

std::string MacroEnvironment::Evaluate(std::string_view name) const {
    // Names that are merely mentioned pass this test and are handled by Call.
    if (!globalText || !globalText->symbolIds.contains(name)) {
        std::string text;
        WriteUnknown(name, text);
        return text;
    }
    try {
        Evaluation evaluation(*globalText, variables);
        evaluation.Call(globalText->symbolIds.find(name)->second);
        // The text is a member, not a local variable, so without the move it would be copied.
        return std::move(evaluation.text);
    } catch (const std::runtime_error& error) {
        Log::Error("[Macro] Cannot evaluate macro '{}': {}", name, error.what());
        return std::string(UNKNOWN);
    }
}

}  // namespace Macros

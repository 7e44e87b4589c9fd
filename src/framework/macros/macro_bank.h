/// A set of compiled texts, each a short program that can test variables and call the others by name.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Macros {

struct Instruction {
    enum class Op : uint8_t {
        Text,        ///< Writes strings[operand].
        Call,        ///< Writes the macro or variable symbols[operand].
        JumpUnless,  ///< Goes to `target` unless the variable symbols[operand] is true.
        Jump,        ///< Goes to `target`.
    };

    Op op;
    size_t operand = 0;
    size_t target = 0;  ///< Always further on, so every program ends.
};

using Program = std::vector<Instruction>;

struct MacroBank {
    /// A name that the texts define or mention. Variables and unknown names have no program.
    struct Symbol {
        std::string name;
        std::optional<Program> program;
    };

    std::vector<Symbol> symbols;
    std::map<std::string, size_t, std::less<>> symbolIds;
    std::vector<std::string> strings;
};

}  // namespace Macros

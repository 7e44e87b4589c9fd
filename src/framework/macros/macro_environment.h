/// Runs the macros of a bank against a set of boolean variables.
#pragma once

#include <string_view>

#include "framework/macros/macro_bank.h"

namespace Macros {

/// Variables by name. One that was never set is false.
using RuntimeBank = std::map<std::string, bool, std::less<>>;

struct MacroEnvironment {
    static constexpr std::string_view UNKNOWN = "[UNKNOWN]";

    /// The text of "$(name)". A macro that the bank lacks reads as UNKNOWN, with a warning. So does, with an error, one
    /// that calls itself in a circle or expands beyond reason.
    std::string Evaluate(std::string_view name) const;

    const MacroBank* globalText = nullptr;
    const RuntimeBank* variables = nullptr;
};

}  // namespace Macros

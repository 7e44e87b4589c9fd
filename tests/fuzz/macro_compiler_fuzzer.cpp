/// Compiles any bytes as up to four macros, "a" to "d", parted by semicolons, and evaluates each for every gender.

#include <cstdlib>

#include "engine/util/log.h"
#include "framework/macros/macro_compiler.h"
#include "framework/macros/macro_environment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Macros;
    Log::SetPrintLevel(LogKind::Exception);  // Unknown macros are expected; printing each would only slow the search.

    MacroCompiler compiler(
        {{"MALE", "FEMALE"},
         {{3, Brackets::Plain, "MALE", "FEMALE"}, {2, Brackets::Plain, "MALE"}, {2, Brackets::Parenthesised, "MALE"}}});
    std::map<std::string, std::string_view> sources;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"a", "b", "c", "d"}) {
        const std::string_view source = sources[name] = rest.substr(0, rest.find(';'));
        compiler.Add(name, source);
        rest.remove_prefix(std::min(source.size() + 1, rest.size()));
    }
    CompileReport report;
    const MacroBank bank = compiler.Finish(report);

    for (const char* gender : {"MALE", "FEMALE", "NEITHER"}) {
        const RuntimeBank variables{{gender, true}};
        for (const auto& [name, source] : sources) {
            const std::string text = MacroEnvironment{&bank, &variables}.Evaluate(name);
            const bool plain = source.find_first_of("|$?") == std::string_view::npos;
            if (plain && text != source) std::abort();
        }
    }
    return 0;
}

/*
 * Demangles a type's name, or keeps the raw one if that fails, and strips its scope.
 */
#include "engine/util/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

std::string TypeName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    // Searching backwards from the first '<' ignores colons in template arguments:
    // a::List<b::Item> gives List<b::Item>.
    const size_t scope = name.rfind(':', name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 1);
}

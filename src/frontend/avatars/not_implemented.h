/// The error for an enumeration value that an operation has no case for. Its message is the value's name or number.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/util/enum_names.h"

namespace Varnel {

class NotImplemented : public std::logic_error {
public:
    template <class Enum>
    explicit NotImplemented(Enum value)
        : logic_error(EnumName(value).empty() ? std::to_string(static_cast<int>(value))
                                              : std::string(EnumName(value))) {}
};

}  // namespace Varnel

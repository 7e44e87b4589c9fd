/// The gender that chooses among the alternatives of a text.
#pragma once

#include <cstdint>

namespace Varnel {

enum class Gender : uint8_t { Unassigned, Male, Female, NonBinary };

}  // namespace Varnel
